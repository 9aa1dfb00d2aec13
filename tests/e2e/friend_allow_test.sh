# A table open to one other account (pegwarren --host --allow nobody): the
# allowed account sits down with --join --table-of (as plain lines), another account is told
# in one line that the table is not open to it, a third joiner that the
# table is taken; and a name held by another account first is neither
# joined nor opened. Acting as other accounts takes root (and setpriv);
# without them the test passes saying so.
#
# The door's name is the host's uid, the same for every run as root: the
# test runs in a network namespace of its own where it can (abstract
# sockets are per namespace), so that runs side by side do not meet.
if [ -z "${E2E_OWN_NETWORK:-}" ] && [ "$(id -u)" = 0 ] && unshare --net true 2>/dev/null; then
  E2E_OWN_NETWORK=1 exec unshare --net bash "$0" "$@"
fi
source "$(dirname "$0")/lib.sh" "$@"

if [ "$(id -u)" != 0 ] || ! command -v setpriv >/dev/null; then
  pass "not root or no setpriv: no other account to act as"
  exit 0
fi
export XDG_RUNTIME_DIR="$E2E_DIR/run"
mkdir -m 700 "$XDG_RUNTIME_DIR"
host=$(id -un)
as() {
  local user=$1
  shift
  setpriv --reuid="$user" --regid="$(id -gn "$user")" --clear-groups "$@"
}

# Another account holds the door's name first: the host cannot open its
# table to anyone else, and a joiner does not take the holder for the host.
squatter=/usr/bin/python3
if [ -x "$squatter" ]; then
  : >"$E2E_DIR/squatting"
  # setpriv itself in the background, so that its pid is the holder's.
  setpriv --reuid=nobody --regid="$(id -gn nobody)" --clear-groups "$squatter" -c '
import socket, sys, time
s = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
s.bind("\0pegwarren-table-" + sys.argv[1])
s.listen(4)
print("held", flush=True)
time.sleep(30)' "$(id -u)" >"$E2E_DIR/squatting" &
  squatter_pid=$!
  trap 'kill "$squatter_pid" 2>/dev/null || true; e2e_cleanup' EXIT
  wait_until "the name held" grep -q held "$E2E_DIR/squatting"
  "$E2E_BINARY" --host --allow nobody 2>"$E2E_DIR/squatted.err" </dev/null && fail "a host opened a door held by another account"
  grep -q "is held by uid $(id -u nobody): no table can be opened to another account" "$E2E_DIR/squatted.err" ||
    fail "host at a held door: $(cat "$E2E_DIR/squatted.err")"
  as daemon "$E2E_BINARY" --join --table-of "$host" 2>"$E2E_DIR/posed.err" </dev/null && fail "a joiner sat down at a held door"
  grep -q "is held by uid $(id -u nobody), not by $host: not joined" "$E2E_DIR/posed.err" ||
    fail "joiner at a held door: $(cat "$E2E_DIR/posed.err")"
  kill "$squatter_pid"
  wait "$squatter_pid" 2>/dev/null || true
  pass "a door held by another account is neither opened nor joined"
fi

start_pane 80 25 "${E2E_TERM:-tmux-256color}" bash -c 'exec "$0" --host --allow nobody --name Bea --seed 3 --display colour 2>"$1"' \
  "$E2E_BINARY" "$E2E_DIR/host.err"
wait_for_text "From nobody: pegwarren --join --table-of $host"

# An account that is not allowed is told in a line, and so is a joiner
# naming an account that does not exist.
as daemon "$E2E_BINARY" --join --table-of "$host" --name Eve 2>"$E2E_DIR/daemon.err" </dev/null && fail "daemon sat down"
grep -q "this table is not open to your account (uid $(id -u daemon))" "$E2E_DIR/daemon.err" ||
  fail "daemon: $(cat "$E2E_DIR/daemon.err")"
as nobody "$E2E_BINARY" --join --table-of nosuchaccount 2>"$E2E_DIR/nosuch.err" </dev/null && fail "joined an account that is not there"
grep -qx "pegwarren: --table-of: there is no user nosuchaccount" "$E2E_DIR/nosuch.err" ||
  fail "no such account: $(cat "$E2E_DIR/nosuch.err")"
pass "another account is told the table is not open to it"

# The allowed account sits down.
guest_log=$E2E_DIR/guest.log
rm -f "$E2E_DIR/piped"
tmuxc new-session -d -s j -x 80 -y 25 \
  "until [ -e $E2E_DIR/piped ]; do sleep 0.02; done; TERM=tmux-256color setpriv --reuid=nobody --regid=$(id -gn nobody) --clear-groups $(printf '%q' "$E2E_BINARY") --join --plain --table-of $host --name Ann 2>$E2E_DIR/guest.err; echo \"guest status \$?\" >>$E2E_DIR/guest.status; exec sleep 3600"
tmuxc pipe-pane -O -t j "cat >>$guest_log"
touch "$E2E_DIR/piped"
guest_sat() { grep -q "At Bea's table." "$guest_log" 2>/dev/null; }
wait_until "the guest at Bea's table" guest_sat
wait_for_text_at 33 1 "Pegwarren "
as nobody "$E2E_BINARY" --join --table-of "$host" --name Cy 2>"$E2E_DIR/third.err" </dev/null && fail "a third joiner sat down"
grep -q "Ann is already playing at this table" "$E2E_DIR/third.err" || fail "third joiner: $(cat "$E2E_DIR/third.err")"
pass "the allowed account sits down through the door, and a third joiner is told the table is taken"

# The host leaves the game; the guest is told so and both end well.
send_keys F10
expect_status 0
guest_told() { grep -q "^guest status 0" "$E2E_DIR/guest.status" 2>/dev/null; }
wait_until "the guest's program to end" guest_told
tr -d '\r' <"$guest_log" | grep -q "^the host left the game" || fail "the guest was not told: $(cat "$guest_log")"
pass "the host leaves and the guest from the other account is told"
