# Counting one's own hand with muggins, with the real program: one whole
# brisk game in which the person claims nothing at every count of his hand
# and crib (the question's refusals and help tried at the first), the
# computer taking what he missed; then the record's entry and the trend of
# the points missed in --record.
source "$(dirname "$0")/lib.sh" "$@"
here=$(dirname "$0")
data="$E2E_DIR/muggins-data"
mkdir -p "$data"
record="$data/pegwarren/record"

start=$SECONDS
E2E_DATA_HOME="$data" E2E_GAME_ARGS="--brisk --muggins" E2E_CLAIM_CHECKS=1 E2E_GAME_TIME=150 \
  bash "$here/whole_game_test.sh" "$E2E_BINARY" || fail "the game with muggins"
pass "a whole game with muggins in $((SECONDS - start)) s"

[ "$(wc -l <"$record")" = 1 ] || fail "the record holds $(wc -l <"$record") lines, not one"
entry=$(cat "$record")
[[ $entry =~ \ hands=0:[0-9]+\ cribs=0:[0-9]+\ .*\ counting=muggins\ counts=([0-9]+)\ claimed=0\ counted=([0-9]+)$ ]] ||
  fail "the entry reads: $entry"
counts=${BASH_REMATCH[1]} counted=${BASH_REMATCH[2]}
[ "$counts" -gt 0 ] && [ "$counted" -gt 0 ] || fail "no count was claimed: $entry"
pass "the entry keeps $counts counts, 0 claimed of $counted"

summary=$(XDG_DATA_HOME="$data" "$E2E_BINARY" --record) || fail "--record ended with $?"
want=$(awk -v m="$counted" -v n="$counts" 'BEGIN { printf "%5.1f", m / n }')
grep -qxF "  game 1            $want" <<<"$summary" || fail "the summary reads: $summary"
pass "--record shows the points missed a hand: $want"
