# A game left and taken up again, with the real program: left with F10 at a
# card of the play, it is offered at the next start and resumes on the same
# screen; a hang-up there leaves it kept as it was, and it is played from
# there to its end, which adds one entry to the record and keeps nothing.
# A hang-up in the count-up resumes at the next deal's discard; a state
# folder that cannot be written is named after the terminal is restored.
source "$(dirname "$0")/lib.sh" "$@"
here=$(dirname "$0")
state="$E2E_DIR/resume-state"
data="$E2E_DIR/resume-data"
export XDG_STATE_HOME="$state" XDG_DATA_HOME="$data"
E2E_KEEP_STATE=1
kept="$state/pegwarren/game"
seed=2

# Answers the game until the text is at column 2 of row 9: the first card
# of the hand at a discard, space at a pause.
play_until() {
  local want=$1 deadline=$((SECONDS + 40)) message bottom name
  until text_at_is 2 9 "$want"; do
    [ "$SECONDS" -lt "$deadline" ] || fail "'$want' never came"
    take_snapshot
    snapshot_at 2 9 18; message=$REPLY
    snapshot_at 2 19 12; bottom=$REPLY
    if [[ $message == "which is the "* ]]; then
      snapshot_cards 19 6
      for name in "${CARDS[@]}"; do [ "$name" = - ] || { send_bytes "$name"; break; }; done
      sleep 0.6
    elif [[ $message == "which card do you"* ]]; then
      snapshot_cards 15 8
      local pile=0 card=go
      for name in "${CARDS[@]}"; do pip_value "$name"; pile=$((pile + REPLY)); done
      snapshot_cards 19 4
      for name in "${CARDS[@]}"; do
        pip_value "$name"
        [ "$REPLY" != 0 ] && [ $((pile + REPLY)) -le 31 ] && { card=$name; break; }
      done
      send_bytes "$card"
      sleep 0.6
    elif [ "$bottom" = "Press space " ]; then
      send_keys Space
      sleep 0.7
    else
      sleep 0.1
    fi
  done
  sleep 0.3  # the screen settles
}

# F10 until the game is wound up, then no other game.
leave_with_f10() {
  local deadline=$((SECONDS + 20))
  until has_status; do
    [ "$SECONDS" -lt "$deadline" ] || fail "the program did not end after F10"
    if screen_has "another game"; then send_bytes n; else send_keys F10; fi
    sleep 0.3
  done
  expect_status 0
}

resume_pane() {
  start_pane 80 25 tmux-256color bash -c 'exec "$0" "$@" 2>>"'"$E2E_DIR/err"'"' "$E2E_BINARY" "$@"
  wait_for_text "To go on with the game you left"
  send_bytes y
}

# --- Left with F10 at a card of the play, then resumed ---
start_pane 80 25 tmux-256color "$E2E_BINARY" --seed "$seed"
pass_welcome
play_until "which card do you"
left=$(screen_text)
leave_with_f10
[ -s "$kept" ] || fail "nothing was kept after F10"
pass "left with F10 at the play, the game is kept ($(wc -c <"$kept") bytes)"

started=$(date +%s%N)
resume_pane --seed "$seed"
wait_for_text_at 2 9 "which card do you"
resumed_ms=$((($(date +%s%N) - started) / 1000000))
sleep 0.3
[ "$(screen_text)" = "$left" ] ||
  fail "the screen resumed differs: $(diff <(echo "$left") <(screen_text))"
pass "resumed on the same screen (${resumed_ms} ms from start to screen, the offer answered)"

# --- A hang-up there leaves the game as it was kept ---
pid=$(program_pid)
before=$(cat "$kept")
kill -HUP "$pid"
wait_until "the program to end after SIGHUP" process_gone "$pid"
[ "$(cat "$kept")" = "$before" ] || fail "the kept game changed with the hang-up"
expect_terminal_restored "after SIGHUP in the play"
pass "SIGHUP in the play: the game kept as at the last choice, the terminal restored"

# --- Played to its end from there ---
E2E_STATE_HOME="$state" E2E_DATA_HOME="$data" E2E_RESUME=1 E2E_SEED=$seed \
  bash "$here/whole_game_test.sh" "$E2E_BINARY" || fail "the resumed game"
[ ! -e "$kept" ] || fail "the game is still kept after its end"
[ "$(wc -l <"$data/pegwarren/record")" = 1 ] || fail "the record holds $(wc -l <"$data/pegwarren/record") lines"
grep -q " takebacks=0$" "$data/pegwarren/record" || fail "the entry: $(cat "$data/pegwarren/record")"
pass "played to its end: nothing kept, one entry in the record"

# --- A hang-up in the count-up: the next deal's discard ---
start_pane 80 25 tmux-256color "$E2E_BINARY" --seed 3
pass_welcome
play_until "Now for count up"
pid=$(program_pid)
kill -HUP "$pid"
wait_until "the program to end after SIGHUP" process_gone "$pid"
expect_terminal_restored "after SIGHUP in the count-up"
resume_pane --seed 3
wait_for_text_at 2 9 "which is the first"
pass "SIGHUP in the count-up: resumed at the next deal's discard"
pid=$(program_pid)
kill -TERM "$pid"
wait_until "the program to end after SIGTERM" process_gone "$pid"
[ -s "$kept" ] || fail "SIGTERM left nothing kept"
[ ! -s "$E2E_DIR/err" ] || fail "the program wrote to standard error: $(cat "$E2E_DIR/err")"

# --- A state folder that cannot be written ---
printf 'a file where the folder should be\n' >"$E2E_DIR/state-file"
start_pane 80 25 tmux-256color bash -c 'XDG_STATE_HOME=$1 exec "$0" 2>"$2"' \
  "$E2E_BINARY" "$E2E_DIR/state-file" "$E2E_DIR/err"
wait_for_first_prompt
leave_with_f10
expect_terminal_restored "with a state folder that cannot be written"
[ "$(cat "$E2E_DIR/err")" = "pegwarren: the game in progress could not be kept: $E2E_DIR/state-file/pegwarren: Not a directory" ] ||
  fail "standard error: $(cat "$E2E_DIR/err")"
pass "an unwritable state folder is named in one line after the game"
