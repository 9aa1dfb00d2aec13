# A large paste does not lock the game. Like a PC's keyboard, the program
# keeps a short type-ahead: the keys that fit are read in turn, the rest
# are dropped with the bell, and F10 is acted on soon after.
source "$(dirname "$0")/lib.sh" "$@"

# paste TEXT_FILE: the file's bytes, as the terminal pastes them (in one go,
# not key by key).
paste_file() {
  tmuxc load-buffer -b paste "$1"
  tmuxc paste-buffer -d -b paste -t g
}

# Presses F10 every fifth of a second until the game has taken it: the
# quit shows, or the run has ended. Says how long that took, in seconds.
press_f10_until_quit() {
  local started=$EPOCHREALTIME deadline=$((SECONDS + ${1:-20}))
  until screen_has "About to Quit" || screen_has "another game" || has_status; do
    [ "$SECONDS" -lt "$deadline" ] || fail "F10 not acted on within ${1:-20} s of the paste"
    send_keys F10
    sleep 0.2
  done
  REPLY=$(awk -v a="$started" -v b="$EPOCHREALTIME" 'BEGIN { printf "%.1f", b - a }')
}

# Then F10 passes the quit's waits and refuses another game.
quit_with_f10() {
  local deadline=$((SECONDS + E2E_TIMEOUT))
  until has_status; do
    [ "$SECONDS" -lt "$deadline" ] || fail "the run did not end on F10"
    send_keys F10
    sleep 0.2
  done
  expect_status 0
  expect_terminal_restored "$1"
}

bells() { LC_ALL=C tr -cd '\a' <"$E2E_DIR/raw" | wc -c; }

# 10,000 letters at a "Press space " wait, which takes a letter without a
# sound and waits on: the keys that do not fit ring the bell.
head -c 10000 /dev/zero | tr '\0' x >"$E2E_DIR/letters"
start_pane 80 25 tmux-256color
wait_for_first_prompt
tmuxc pipe-pane -O -t g "cat >>$E2E_DIR/raw"
sleep 0.2
paste_file "$E2E_DIR/letters"
sleep 1
[ "$(bells)" -gt 0 ] || fail "no bell for the keys that did not fit"
screen_has "Cut for dealer" || fail "the letters moved the game on"
press_f10_until_quit 10
quit_with_f10 "after pasting letters"
pass "10,000 letters pasted: the bell rang, F10 taken after $REPLY s"

# 10,000 bytes of text with spaces, pasted at the first wait of a game: the
# spaces move it on and the letters are read at its prompts, but only as
# many as fit ahead. F10 is acted on soon after.
text="the cat sat on the mat and the dog ran to the park 2 4 6 8 jack queen king ace "
big=""
while [ "${#big}" -lt 10000 ]; do big+=$text; done
printf '%s' "${big:0:10000}" >"$E2E_DIR/text"
[ "$(stat -c %s "$E2E_DIR/text")" = 10000 ] || fail "the paste is not 10,000 bytes"
start_pane 80 25 tmux-256color
wait_for_first_prompt
paste_file "$E2E_DIR/text"
press_f10_until_quit 30
echo "a 10,000-byte paste to F10 acted on: $REPLY s"
quit_with_f10 "after pasting text"
pass "10,000 bytes of text pasted, F10 acted on after $REPLY s"
