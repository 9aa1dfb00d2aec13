# The terminal is put back as it was however the program ends: signals that
# end it (Ctrl-C with status 130, SIGTERM, SIGHUP, SIGQUIT) and crashes.
source "$(dirname "$0")/lib.sh" "$@"

# Ending the program with a signal from outside; the shell sees 128 + its
# number.
for signal in TERM HUP QUIT SEGV ABRT; do
  start_pane 80 25 xterm-256color
  wait_for_first_prompt
  [ "$(pane_flag alternate_on)" = 1 ] || fail "the game is not on the alternate screen"
  kill "-$signal" "$(program_pid)"
  expect_status $((128 + $(kill -l "$signal")))
  expect_terminal_restored "after SIG$signal"
  pass "SIG$signal restores the terminal"
done

# Ctrl-C typed at a prompt ends the game at once.
start_pane 80 25 xterm-256color
wait_for_first_prompt
send_keys C-c
expect_status 130
expect_terminal_restored "after Ctrl-C"
pass "Ctrl-C ends with status 130 and restores the terminal"
