# The command line: help, version and reproducible seeds; a value that is
# not a seed, a missing value or an unknown argument is refused with status
# 2, a line saying what is wrong and the usage, before the terminal is
# touched.
source "$(dirname "$0")/lib.sh" "$@"

# run ARGS...: the program's status, output and errors into STATUS, OUT, ERR.
run() {
  STATUS=0
  "$E2E_BINARY" "$@" </dev/null >"$E2E_DIR/out" 2>"$E2E_DIR/err" || STATUS=$?
  OUT=$(cat "$E2E_DIR/out")
  ERR=$(cat "$E2E_DIR/err")
}

for help in --help -h; do
  run "$help"
  [ "$STATUS" = 0 ] || fail "$help: status $STATUS"
  [[ $OUT == usage:\ pegwarren* ]] || fail "$help: the usage is not shown: $OUT"
  grep -qE '^  -h, --help +show this help and exit$' <<<"$OUT" || fail "$help: -h is not listed: $OUT"
  grep -q '^F5 the coach' <<<"$OUT" || fail "$help: F5 is not listed: $OUT"
  [ -z "$ERR" ] || fail "$help wrote errors: $ERR"
done
pass "--help and -h show the usage, which lists both"

run --version
[[ $STATUS = 0 && $OUT =~ ^pegwarren\ [0-9]+\.[0-9]+\.[0-9]+$ ]] || fail "--version: $STATUS '$OUT'"
pass "--version"

# refused WANTED ARGS...: status 2, WANTED as the first line of the errors,
# the usage after it, nothing on standard output.
refused() {
  local want=$1
  shift
  run "$@"
  [ "$STATUS" = 2 ] || fail "$*: status $STATUS, wanted 2"
  [ "$(head -n 1 <<<"$ERR")" = "$want" ] || fail "$*: the message is '$(head -n 1 <<<"$ERR")'"
  sed -n 2p <<<"$ERR" | grep -q '^usage: pegwarren' || fail "$*: no usage after the message"
  [ -z "$OUT" ] || fail "$*: wrote to standard output: $OUT"
  pass "refused: $* ($want)"
}
not_a_seed="pegwarren: --seed wants a whole number from 0 to 4294967295, not"
refused "$not_a_seed 'abc'" --seed abc
refused "$not_a_seed 'abc'" --seed=abc
refused "$not_a_seed '4294967296'" --seed 4294967296
refused "$not_a_seed '-1'" --seed -1
refused "$not_a_seed '12x'" --seed 12x
refused "$not_a_seed ''" --seed=
refused "pegwarren: --seed needs a number after it" --seed
refused "pegwarren: unknown argument '--deal'" --deal

# The largest seed is taken: the program goes on to look for its terminal.
run --seed 4294967295
[ "$STATUS:$ERR" = "1:pegwarren: standard input is not a terminal" ] ||
  fail "--seed 4294967295: status $STATUS, '$ERR'"
pass "--seed 4294967295 is a seed"

# Counting one's own hand: listed in the usage, and taken (the program goes
# on to look for its terminal).
run --help
grep -qE '^  --count-yourself$' <<<"$OUT" || fail "--count-yourself is not listed: $OUT"
grep -qE '^  --muggins +count yourself' <<<"$OUT" || fail "--muggins is not listed: $OUT"
for option in --count-yourself --muggins "--muggins --count-yourself"; do
  # shellcheck disable=SC2086 # the options are split on purpose
  run $option --seed 1
  [ "$STATUS:$ERR" = "1:pegwarren: standard input is not a terminal" ] ||
    fail "$option: status $STATUS, '$ERR'"
done
pass "--count-yourself and --muggins are taken"

# The deal of the day: a date malformed or still to come is refused in one
# line, before the terminal is touched; today's and a past day are taken.
# one_line WANTED ARGS...: status 2 and WANTED as the only line of errors.
one_line() {
  local want=$1
  shift
  run "$@"
  [ "$STATUS" = 2 ] || fail "$*: status $STATUS, wanted 2"
  [ "$ERR" = "$want" ] || fail "$*: the errors are '$ERR'"
  [ -z "$OUT" ] || fail "$*: wrote to standard output: $OUT"
  pass "refused in one line: $* ($want)"
}
today=$(date -u +%Y-%m-%d)
one_line "pegwarren: --daily wants a date written as $today, not '2027-02-30'" --daily 2027-02-30
one_line "pegwarren: --daily 9999-12-31 is a day still to come (today is $today in UTC)" \
  --daily=9999-12-31
for daily in --daily "--daily 2020-02-29" "--daily $today --brisk"; do
  # shellcheck disable=SC2086 # the options are split on purpose
  run $daily
  [ "$STATUS:$ERR" = "1:pegwarren: standard input is not a terminal" ] ||
    fail "$daily: status $STATUS, '$ERR'"
done
pass "--daily with today, a past day, and other options"

# A replay of a game the record does not hold is refused in one line.
XDG_DATA_HOME="$E2E_DIR/no-games" one_line \
  "pegwarren: --replay 3: the record holds 0 games, not a game 3" --replay 3
