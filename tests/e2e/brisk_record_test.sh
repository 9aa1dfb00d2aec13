# Brisk play and the record of games with the real program: one whole game
# with --brisk into a record in a fresh data folder, then the record's
# summary; --record without a record, with a damaged one and without a
# home; and a game left with F10, which adds nothing and reports nothing.
source "$(dirname "$0")/lib.sh" "$@"
here=$(dirname "$0")
data="$E2E_DIR/brisk-data"
mkdir -p "$data"
record="$data/pegwarren/record"

# --- One whole brisk game, refereed by the whole-game player ---
start=$SECONDS
E2E_DATA_HOME="$data" E2E_GAME_ARGS=--brisk E2E_GAME_TIME=150 \
  bash "$here/whole_game_test.sh" "$E2E_BINARY" || fail "the brisk game"
pass "a whole brisk game in $((SECONDS - start)) s"

[ "$(wc -l <"$record")" = 1 ] || fail "the record holds $(wc -l <"$record") lines, not one"
grep -qE '^game at=[0-9-]+T[0-9:]+[+-][0-9]{4} opponent=classic winner=(person|computer) score=[0-9]+:[0-9]+ deals=[0-9]+ ' \
  "$record" || fail "the entry reads: $(cat "$record")"
pass "one entry: $(cat "$record")"
grep -qE ' given-chance=[0-9]+\.[0-9] luck=-?[0-9]+\.[0-9] seed=[0-9]+ takebacks=0$' "$record" ||
  fail "the entry has no chance given away, luck or seed: $(cat "$record")"
pass "the entry keeps the chance given away, the luck and the seed"

summary=$(XDG_DATA_HOME="$data" "$E2E_BINARY" --record) || fail "--record ended with $?"
grep -q "^Games in the record: 1 " <<<"$summary" || fail "the summary reads: $summary"
grep -q "^  against classic: you won [01], lost [01]$" <<<"$summary" || fail "the summary reads: $summary"
grep -q "kept in $record" <<<"$summary" || fail "the summary does not say where: $summary"
grep -qE "^  against classic: [0-9]+, deviation [0-9]+, from 1 game \(provisional\)$" <<<"$summary" ||
  fail "the summary has no rating: $summary"
grep -q "^How you play, against the best choices" <<<"$summary" || fail "no skill figures: $summary"
grep -q "^Your luck: " <<<"$summary" || fail "no luck: $summary"
pass "the summary of one game"

# --- --record on its own ---
empty="$E2E_DIR/empty-data"
out=$(XDG_DATA_HOME="$empty" "$E2E_BINARY" --record) || fail "--record without a record ended with $?"
[[ $out == "No record of games yet"* ]] || fail "without a record: $out"
[ ! -e "$empty/pegwarren" ] || fail "--record made the record's folder"

printf 'damaged\n%s\n' "$(cat "$record")" >"$record.new" && mv "$record.new" "$record"
out=$(XDG_DATA_HOME="$data" "$E2E_BINARY" --record) || fail "--record with a damaged line ended with $?"
grep -q "^1 damaged or unknown line was skipped.$" <<<"$out" || fail "with a damaged line: $out"

set +e
env -u HOME -u XDG_DATA_HOME "$E2E_BINARY" --record >/dev/null 2>"$E2E_DIR/nohome"
status=$?
XDG_DATA_HOME="$data" "$E2E_BINARY" --record --no-record >/dev/null 2>&1
both=$?
set -e
[ "$status" = 1 ] && grep -q "HOME is not set" "$E2E_DIR/nohome" || fail "--record without HOME: $status"
[ "$both" = 2 ] || fail "--record --no-record ended with $both"
pass "--record without a record, with a damaged line, without HOME, with --no-record"

# --- A game left with F10 and no home: nothing to keep, nothing said ---
start_pane 80 25 tmux-256color bash -c 'exec env -u HOME -u XDG_DATA_HOME "$0" --brisk 2>"$1"' \
  "$E2E_BINARY" "$E2E_DIR/err"
wait_for_first_prompt
# Brisk play shows the deal's label for a moment: one wait fewer to pass.
send_keys F10
wait_for_text "About to Quit"
send_keys F10
wait_for_text "another game"
send_keys n
expect_status 0
expect_terminal_restored "a brisk game left with F10"
[ ! -s "$E2E_DIR/err" ] || fail "a game left wrote to standard error: $(cat "$E2E_DIR/err")"
pass "a game left with F10 keeps nothing and says nothing"
