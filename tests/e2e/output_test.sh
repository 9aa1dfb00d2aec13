# What the program prints outside the game: a write to standard output that
# fails is reported and ends with status 1; bytes of the environment that a
# terminal would obey (escape codes in XDG_DATA_HOME or TERM) are shown
# escaped, never sent as they are.
source "$(dirname "$0")/lib.sh" "$@"

# A full device on standard output: the help, the version and the record's
# summary each say so and end with status 1.
for args in --help --version --record; do
  status=0
  "$E2E_BINARY" $args </dev/null >/dev/full 2>"$E2E_DIR/err" || status=$?
  [ "$status" = 1 ] || fail "$args >/dev/full: status $status, wanted 1"
  [ "$(cat "$E2E_DIR/err")" = "pegwarren: cannot write to standard output: No space left on device" ] ||
    fail "$args >/dev/full: the errors read '$(cat "$E2E_DIR/err")'"
  pass "$args >/dev/full reports the failed write and ends with status 1"
done

# An escape code in the record's folder, with no record there yet and with
# one.
data="$E2E_DIR/"$'\e[31m\e]0;title\a'"data"
shown="$E2E_DIR/\\x1b[31m\\x1b]0;title\\x07data/pegwarren/record"
for kept in no yes; do
  if [ "$kept" = yes ]; then
    mkdir -p "$data/pegwarren"
    echo "game at=2026-12-22T10:45:46+0100 opponent=classic winner=person score=121:97 deals=9" \
      >"$data/pegwarren/record"
  fi
  out=$(XDG_DATA_HOME=$data "$E2E_BINARY" --record </dev/null) || fail "--record ended with $?"
  [[ $out != *$'\e'* && $out != *$'\a'* ]] || fail "--record sent the path's escape codes as they are"
  [[ $out == *"kept in $shown)"* ]] || fail "--record shows the path as: $out"
  pass "--record with an escape code in XDG_DATA_HOME (a record there: $kept)"
done

# An escape code in TERM.
start_pane 80 25 tmux-256color bash -c 'TERM=$(printf "x\033[2Jy") exec "$0" 2>"$1"' \
  "$E2E_BINARY" "$E2E_DIR/err"
expect_status 1
[ "$(cat "$E2E_DIR/err")" = "pegwarren: unknown terminal type 'x\\x1b[2Jy'" ] ||
  fail "with an escape code in TERM, the errors read: $(cat -v "$E2E_DIR/err")"
pass "an escape code in TERM is shown escaped"
