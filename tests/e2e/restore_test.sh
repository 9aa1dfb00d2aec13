# The terminal is put back as it was however the program ends: every signal
# whose default action ends a process (Ctrl-C with status 130, SIGTERM,
# SIGHUP, SIGQUIT, the crash signals and all the others), each keeping the
# status a shell reports for it.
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

# The rest, sent at the welcome screen, where the terminal is already in
# the game's modes (the alternate screen, the mouse reports on).
for signal in PIPE USR1 USR2 ALRM XCPU XFSZ VTALRM PROF BUS FPE ILL TRAP SYS STKFLT IO PWR \
  RTMIN RTMIN+5 RTMAX; do
  start_pane 80 25 xterm-256color
  wait_for_text "WELCOME TO PEGWARREN"
  [ "$(pane_flag alternate_on)$(pane_flag mouse_sgr_flag)" = 11 ] || fail "the game's modes are not on"
  kill "-$signal" "$(program_pid)"
  expect_status $((128 + $(kill -l "$signal")))
  expect_terminal_restored "after SIG$signal"
  pass "SIG$signal ends with status $((128 + $(kill -l "$signal"))) and restores the terminal"
done

# Ctrl-C typed at a prompt ends the game at once.
start_pane 80 25 xterm-256color
wait_for_first_prompt
send_keys C-c
expect_status 130
expect_terminal_restored "after Ctrl-C"
pass "Ctrl-C ends with status 130 and restores the terminal"
