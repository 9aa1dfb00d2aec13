# The two-pane game between two accounts: the guest under nobody, let in
# with --allow, each side keeping the game in its own record (the guest's
# heard from the cut: E2E_DROP_AT=0 unless given). Acting as another
# account takes root (and setpriv); without them the test passes saying
# so. In a network namespace of its own where it can, since the door's
# name is the host's uid, the same for every run as root.
if [ -z "${E2E_OWN_NETWORK:-}" ] && [ "$(id -u)" = 0 ] && unshare --net true 2>/dev/null; then
  E2E_OWN_NETWORK=1 exec unshare --net bash "$0" "$@"
fi
if [ "$(id -u)" != 0 ] || ! command -v setpriv >/dev/null; then
  echo "ok: not root or no setpriv: no other account to act as"
  exit 0
fi
E2E_GUEST_ACCOUNT=nobody E2E_DROP_AT=${E2E_DROP_AT:-0} exec bash "$(dirname "$0")/friend_game_test.sh" "$@"
