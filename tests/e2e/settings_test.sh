# The settings file and NO_COLOR with the real program: --save-settings,
# then a start that takes them; the command line over the file; a line the
# game cannot take told after the game; NO_COLOR set and empty, and F4.
source "$(dirname "$0")/lib.sh" "$@"

settings=$XDG_CONFIG_HOME/pegwarren/settings
question="If you have a black and white monitor"
# The function key line: grey in black and white, magenta in colour.
status_in_black_and_white() { [ "$(style_at 10 25)" = "fg=16 bg=248" ]; }
status_in_colour() { [ "$(style_at 10 25)" = "fg=231 bg=127" ]; }

# The game started with the display chosen beforehand: no question, the
# rules-or-start offer at once.
start_without_question() {
  wait_for_text "Any other letter key to start game"
  screen_has "$question" && fail "the display question was asked"
  send_bytes x
  wait_for_table_prompt
}

# --- Saved, then taken at the start ------------------------------------------
out=$("$E2E_BINARY" --save-settings --display black-and-white --opponent expert </dev/null 2>&1) ||
  fail "--save-settings: $out"
[ "$out" = "Settings saved in $settings" ] || fail "--save-settings said '$out'"
[ "$(cat "$settings")" = $'opponent = expert\ndisplay = black-and-white' ] ||
  fail "the file holds: $(cat "$settings")"
pass "--save-settings writes the settings given"

start_pane 80 25 tmux-256color
start_without_question
expect_text_at 64 1 "opponent: expert"
# The function key line: grey in black and white, magenta in colour.
status_in_black_and_white || fail "not in black and white: $(style_at 10 25)"
send_keys F4
wait_until "colour after F4" status_in_colour
quit_through_tally "the saved settings"
pass "a start takes the saved settings; F4 still switches"

# --- The command line over the file; a bad line told after the game ---------
printf 'volume = 11\n' >>"$settings"
start_pane 80 25 tmux-256color "$E2E_BINARY" --display colour --opponent classic
start_without_question
status_in_colour || fail "not in colour: $(style_at 10 25)"
screen_has "opponent: expert" && fail "the file's opponent beat the command line's"
quit_through_tally "the command line over the file"
# The line is longer than the pane: it is broken between words, so its
# rows joined with a blank give it back whole.
joined_has() { screen_text | sed 's/ *$//' | paste -sd' ' | grep -qF -- "$1"; }
wait_until "the bad line named" joined_has \
  "pegwarren: $settings:3: unknown setting 'volume' (the settings are opponent, brisk, display, sound, counting, plain and cursor)"
pass "the command line wins; the bad line is named after the game"

# --- The counting kept; a refused save told in two lines ----------------------
out=$("$E2E_BINARY" --save-settings --muggins </dev/null 2>&1) || fail "--save-settings --muggins: $out"
grep -qx "counting = muggins" "$settings" || fail "the counting is not kept: $(cat "$settings")"
status=0
err=$("$E2E_BINARY" --save-settings --seed 3 </dev/null 2>&1) || status=$?
[ "$status" = 2 ] || fail "a refused save ended with status $status"
[ "$err" = $'pegwarren: --seed is for one run and is not saved\npegwarren: --help lists the options and the settings' ] ||
  fail "a refused save said: $err"
pass "--save-settings keeps the counting; a refused save is told in two lines"

# The same line into a file under a file-size limit of nothing: it cannot be
# written, and the program ends as it would have, not killed by the limit.
start_pane 80 25 tmux-256color bash -c 'ulimit -f 0 && exec "$0" 2>"$1"' "$E2E_BINARY" "$E2E_DIR/err"
wait_for_text "Any other letter key to start game"
send_keys F10
expect_status 0
pass "a bad line told into a file past its size limit ends nothing early"

# --- NO_COLOR ------------------------------------------------------------------
rm "$settings"
# No colour at all: no colour sequence on the pane, the title and the
# function key line included, even after F4.
no_colour_on_pane() { ! screen_sgr | grep -qE $'\e\\[([0-9;]*;)?(3[0-8]|4[0-8]|9[0-7]|10[0-7])(;[0-9;]*)?m'; }
start_pane 80 25 tmux-256color env NO_COLOR=1 "$E2E_BINARY"
start_without_question
no_colour_on_pane || fail "NO_COLOR: colours on the pane: $(screen_sgr | head -n 3)"
[ "$(style_at 10 25)" = "fg=default bg=default reverse" ] ||
  fail "NO_COLOR: the function key line is $(style_at 10 25)"
send_keys F4
sleep 0.3
no_colour_on_pane || fail "NO_COLOR: colours on the pane after F4"
quit_through_tally "NO_COLOR"
pass "NO_COLOR set: no colour at all, without the question, F4 included"

start_pane 80 25 tmux-256color env NO_COLOR= "$E2E_BINARY"
wait_for_text "$question"
send_keys F10
expect_status 0
pass "NO_COLOR empty: the question is asked"

printf 'display = colour\n' >"$settings"
start_pane 80 25 tmux-256color env NO_COLOR=1 "$E2E_BINARY"
start_without_question
status_in_colour || fail "the file's colour lost to NO_COLOR: $(style_at 10 25)"
quit_through_tally "the file over NO_COLOR"
pass "a colour setting wins over NO_COLOR"
