# A friend's game in which the guest counts its own cards with muggins
# (its own --muggins, the host counting by the rules): the guest is asked
# its points at each of its counts, claims none, and the host takes what
# it missed; both terminals still agree on the game to its end.
source "$(dirname "$0")/lib.sh" "$@"
here=$(dirname "$0")
transcript=$E2E_DIR/guest.txt

start=$SECONDS
E2E_GUEST_ARGS=--muggins E2E_DROP_AT=0 E2E_SEED=5 E2E_TRANSCRIPT="$transcript" E2E_GAME_TIME=400 \
  bash "$here/friend_game_test.sh" "$E2E_BINARY" || fail "the game with the guest's muggins"
pass "a whole friend's game with the guest's muggins in $((SECONDS - start)) s"

# The guest's full screen, as its terminal was sent it.
claims=$( (grep -o 'How many points ?' "$transcript" || true) | wc -l)
[ "$claims" -gt 0 ] || fail "the guest was never asked its points"
grep -q 'Muggins! Bea takes [0-9]' "$transcript" || fail "the host never took the guest's missed points"
pass "the guest claimed none at its $claims questions and the host took what it missed"
