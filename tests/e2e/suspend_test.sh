# Ctrl-Z stops the game with the terminal usable (its modes, the ordinary
# screen, no mouse reports); continued, the game redraws itself and takes
# keys and clicks as before, however often it is stopped. Flow control is
# off while the game runs (Ctrl-S does not freeze the screen) and back on
# while it is stopped and once it has ended.
source "$(dirname "$0")/lib.sh" "$@"

process_state() { awk '{print $3}' "/proc/$1/stat" 2>/dev/null; }
is_stopped() { [ "$(process_state "$1")" = T ]; }
tty_as_before() { [ "$(stty -g -F "$(pane_flag pane_tty)")" = "$(cat "$E2E_DIR/stty.before")" ]; }
flow_control() { stty -a -F "$(pane_flag pane_tty)" | grep -qE '(^| )ixon( |$)'; }
left_alone() { [ "$(pane_flag alternate_on)$(pane_flag mouse_any_flag)$(pane_flag mouse_all_flag)" = 000 ]; }
back_on() {
  [ "$(pane_flag alternate_on)$(pane_flag cursor_flag)" = 10 ] &&
    [ "$(pane_flag mouse_sgr_flag)$(pane_flag mouse_all_flag)" = 11 ]
}

start_pane 80 25 xterm-256color
wait_for_first_prompt
pid=$(program_pid)
back_on || fail "the game's terminal modes are not on"
flow_control && fail "flow control is on while the game runs"

for round in 1 2 3; do
  send_keys C-z
  wait_until "the game to stop ($round)" is_stopped "$pid"
  wait_until "the tty modes as before ($round)" tty_as_before
  wait_until "the ordinary screen, mouse reports off ($round)" left_alone
  flow_control || fail "flow control is not back while the game is stopped ($round)"
  pass "Ctrl-Z $round leaves the terminal usable"

  continue_program
  wait_until "the alternate screen, the hidden cursor and the mouse reports back ($round)" back_on
  wait_for_table_prompt
  expect_text_at 7 25 " F1-HELP "
  flow_control && fail "flow control is on again after continuing ($round)"
  pass "continued $round, the game redraws"
done
[ "$(program_pid)" = "$pid" ] || fail "the game is not the one that was stopped"

# Ctrl-S stops nothing: the click after it moves the game on.
send_keys C-s
send_bytes $'\e[<0;40;19M\e[<0;40;19m'
wait_for_text "My cut"
quit_through_tally "after three stops and continues"
flow_control || fail "flow control is not back after the game"
pass "after three stops, the game takes Ctrl-S, clicks and keys, and ends as it should"

# A burst of SIGCONT (as a job-control shell or a debugger may send) wakes
# the game's waits again and again; an interrupted read is not the end of
# the input, and the game goes on.
for term in xterm-256color tmux-256color; do
  start_pane 80 25 "$term" bash -c 'exec "$0" 2>"$1"' "$E2E_BINARY" "$E2E_DIR/err"
  wait_for_first_prompt
  pid=$(program_pid)
  for ((i = 0; i < 50; i++)); do
    kill -CONT "$pid"
    sleep "0.00$((1 + RANDOM % 5))"
  done
  sleep 0.3
  has_status && fail "TERM=$term: the program ended (status $(cat "$E2E_DIR/status")): $(cat "$E2E_DIR/err")"
  send_keys Space
  wait_for_text "My cut"
  quit_through_tally "TERM=$term, after a burst of SIGCONT"
  [ ! -s "$E2E_DIR/err" ] || fail "TERM=$term: the program wrote to standard error: $(cat "$E2E_DIR/err")"
  pass "TERM=$term: 50 SIGCONTs 1-5 ms apart, and the game goes on"
done
