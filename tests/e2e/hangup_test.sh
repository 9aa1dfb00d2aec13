# The terminal going away mid-game ends the program, also when it ignores
# SIGHUP (as under nohup): its input hangs up, and the program must notice
# and end rather than spin on reads that return at once.
source "$(dirname "$0")/lib.sh" "$@"

has_ended() { [ ! -e "/proc/$1" ] || [ "$(awk '{print $3}' "/proc/$1/stat" 2>/dev/null)" = Z ]; }

start_pane 80 25 xterm-256color bash -c 'trap "" HUP; exec "$0" 2>"$1"' "$E2E_BINARY" "$E2E_DIR/err"
wait_for_first_prompt
pid=$(program_pid)
[ -n "$pid" ] || fail "no program running"
grep -q '^SigIgn:.*[13579bdf]$' "/proc/$pid/status" || fail "SIGHUP is not ignored by the program"
tmuxc kill-server
wait_until "the program to end after its terminal went away" has_ended "$pid"
[ "$(cat "$E2E_DIR/err")" = "pegwarren: the terminal went away" ] ||
  fail "message on ending: '$(cat "$E2E_DIR/err")'"
pass "the terminal going away ends the program"
