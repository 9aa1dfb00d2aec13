# Without a usable terminal the program says why in one line and ends with
# status 1 before it touches the screen.
source "$(dirname "$0")/lib.sh" "$@"

# Standard input not a terminal (and standard output a file, as under ctest).
status=0
"$E2E_BINARY" </dev/null >"$E2E_DIR/out" 2>"$E2E_DIR/err" || status=$?
[ "$status" = 1 ] || fail "stdin from /dev/null: exit status $status, wanted 1"
[ "$(cat "$E2E_DIR/err")" = "pegwarren: standard input is not a terminal" ] ||
  fail "stdin from /dev/null: message '$(cat "$E2E_DIR/err")'"
[ ! -s "$E2E_DIR/out" ] || fail "something was written to standard output"
pass "standard input not a terminal"

# Standard error a file under a file-size limit of nothing: the line cannot
# be written, and the program still ends with its own status, not killed
# by the limit's signal.
for args in "" "--no-such-option"; do
  want=1
  [ -z "$args" ] || want=2
  status=0
  # shellcheck disable=SC2086
  (ulimit -f 0 && exec "$E2E_BINARY" $args </dev/null >/dev/null 2>"$E2E_DIR/err") || status=$?
  [ "$status" = "$want" ] || fail "under a file-size limit of 0 ('$args'): exit status $status, wanted $want"
done
pass "a file-size limit on standard error ends nothing early"

# In a terminal, but with standard output going to a file, or with a TERM
# that terminfo does not know or that cannot place the cursor.
check_refused() {
  local term=$1 want=$2
  shift 2
  start_pane 80 25 "$term" "$@"
  expect_status 1
  wait_for_text "$want"
  [ "$(pane_flag alternate_on)" = 0 ] || fail "TERM=$term: the screen was taken over"
  expect_terminal_restored "TERM=$term"
  pass "refused: $want"
}
check_refused tmux-256color "pegwarren: standard output is not a terminal" \
  bash -c '"$0" >/dev/null' "$E2E_BINARY"
check_refused no-such-terminal "pegwarren: unknown terminal type 'no-such-terminal'"
check_refused dumb "pegwarren: the terminal type 'dumb' cannot place the cursor"
