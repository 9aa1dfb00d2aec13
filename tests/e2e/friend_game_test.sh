# Two people at two terminals: the host's game in one tmux pane
# (pegwarren --host), the guest's in another (pegwarren --join), both on the
# full screen, each driven by the same scripted person: it reads its own
# pane, lays away the first cards of its hand, plays the first card that
# fits and presses space at every pause. The game is played to 121; both
# sides must agree on the scores and the winner, and each side must end
# with status 0.
#
# At the guest's E2E_DROP_AT'th card prompt (5 by default, 0 for none) its
# pane is killed, as a dropped connection would end it: the host must show
# that it waits, send away a joiner of another name, and take the same
# person back at the same choice, its screen drawn as the table stands.
#
# At the host's E2E_KILL_HOST_AT'th card (0 by default: never) its program
# is sent E2E_KILL_SIGNAL (HUP by default, as a closed terminal sends): the
# guest must be told the game is kept (for HUP and TERM) and end; the host
# started again must say it resumes the game against Ann, wait for her
# alone, and both sides go on at the same choice. With E2E_EXPECT_SCORES
# ("121 111") the game must end with those scores, the host's first.
#
# E2E_GUEST_ARGS are the guest's own options (--muggins: it is asked its
# points, and says 19, none, every time).
#
# Each pane has its own data and state folders. The host's record keeps
# the game against Ann, adding up to the score; the guest under the host's
# own account adds nothing to any record. With E2E_GUEST_ACCOUNT (root
# alone can act as another, see friend_accounts_test.sh) the guest runs
# under that account instead, let in with --allow and joining with
# --table-of, and its own record keeps the game against Bea: the score
# alone when it sat down again, else all of it, adding up too.
#
# E2E_TRANSCRIPT names a file for the guest's whole terminal; with
# E2E_LATENCY_LOG set, the time from each card typed at one terminal to its
# showing on the other's pile is logged there, in milliseconds, a line a
# card (bench/friend_latency.sh).
source "$(dirname "$0")/lib.sh" "$@"

seed=${E2E_SEED:-3}
export XDG_RUNTIME_DIR="$E2E_DIR/run"
mkdir -m 700 "$XDG_RUNTIME_DIR"
guest_log=$E2E_DIR/guest.log
latency_log=${E2E_LATENCY_LOG:-/dev/null}
now_ms() { date +%s%3N; }
guest_data=$E2E_DIR/guest-data guest_state=$E2E_DIR/guest-state
guest_account=${E2E_GUEST_ACCOUNT:-}
as_guest="" host_allows="" guest_table=""
if [ -n "$guest_account" ]; then
  as_guest="setpriv --reuid=$guest_account --regid=$(id -gn "$guest_account") --clear-groups"
  host_allows="--allow $guest_account" guest_table="--table-of $(id -un)"
  # The guest's folders are its account's; the test's folder lets it pass.
  chmod 711 "$E2E_DIR"
  mkdir -p "$guest_data" "$guest_state"
  chown "$guest_account" "$guest_data" "$guest_state"
fi

host_command=(bash -c 'exec "$0" --host $4 --name Bea --seed "$1" --display colour $3 2>"$2"'
  "$E2E_BINARY" "$seed" "$E2E_DIR/host.err" "${E2E_GAME_ARGS---brisk}" "$host_allows")
start_pane 80 25 "${E2E_TERM:-tmux-256color}" "${host_command[@]}"
wait_for_text "Waiting for a second person"
# Nobody else may sit down meanwhile: the wrong version is told so.
# The guest's program starts once its pane's output is logged. (A guest
# whose terminal was killed may say on standard error that it could not
# write to it: only the last guest's is checked.)
start_guest() {
  rm -f "$E2E_DIR/piped"
  tmuxc new-session -d -s j -x 80 -y 25 \
    "until [ -e $E2E_DIR/piped ]; do sleep 0.02; done; TERM=tmux-256color XDG_DATA_HOME=$guest_data XDG_STATE_HOME=$guest_state $as_guest $(printf '%q' "$E2E_BINARY") --join $guest_table --name Ann --display colour ${E2E_GAME_ARGS---brisk} ${E2E_GUEST_ARGS:-} 2>$E2E_DIR/guest.err; echo \"guest status \$?\" >>$E2E_DIR/guest.status; exec sleep 3600"
  tmuxc pipe-pane -O -t j "cat >>$guest_log"
  touch "$E2E_DIR/piped"
}
start_guest
wait_for_text_at 33 1 "Pegwarren "

# A second host on the same table, and a third joiner, each get a line.
"$E2E_BINARY" --host 2>"$E2E_DIR/second.err" </dev/null && fail "a second host started"
grep -q "a table is already open here" "$E2E_DIR/second.err" || fail "second host: $(cat "$E2E_DIR/second.err")"
"$E2E_BINARY" --join --name Cy 2>"$E2E_DIR/third.err" </dev/null && fail "a third joiner sat down"
grep -q "Ann is already playing at this table" "$E2E_DIR/third.err" || fail "third joiner: $(cat "$E2E_DIR/third.err")"
# Another account cannot even reach the table's folder (as root, the test
# tries it as nobody).
if [ "$(id -u)" = 0 ] && command -v setpriv >/dev/null; then
  setpriv --reuid=nobody --regid=nogroup --clear-groups "$E2E_BINARY" --join --name Eve \
    2>"$E2E_DIR/nobody.err" </dev/null && fail "nobody sat down"
  grep -q "cannot reach the table" "$E2E_DIR/nobody.err" || fail "nobody: $(cat "$E2E_DIR/nobody.err")"
fi
pass "a second host, a third joiner and another account are each told in one line"

# The card just laid at one pane: its time to the other pane's pile.
card_shown_at() {
  local pane=$1 card=$2 since=$3 tries was=$E2E_PANE
  E2E_PANE=$pane
  for ((tries = 0; tries < 400; tries++)); do
    take_snapshot
    snapshot_cards 15 8
    if [[ " ${CARDS[*]} " == *" $card "* ]]; then
      echo "$4 $(($(now_ms) - since))" >>"$latency_log"
      break
    fi
    sleep 0.005
  done
  E2E_PANE=$was
}

# What shows that a pane's game has taken a card: the prompt's first line,
# the pile and the hand. Polls until it differs from what it was, for up
# to 1.5 s.
card_sign() {
  local a b c
  snapshot_at 2 9 23; a=$REPLY
  snapshot_at 36 15 26; b=$REPLY
  snapshot_at 36 19 26; c=$REPLY
  REPLY="$a|$b|$c"
}
pane_answers() {
  local kind=$1 keys=${2:-} before tries
  # A space is answered once a screen: the pane is not answered again
  # while it shows the same, for 1.5 s (the other pane is answered
  # meanwhile; its next event may wait on the other person).
  answered_sign[$E2E_PANE]="${SNAPSHOT[*]:8:15}"
  answered_at[$E2E_PANE]=$(now_ms)
  if [ "$kind" = space ]; then send_keys Space; return 0; fi
  card_sign; before=$REPLY
  send_bytes "$keys"
  for ((tries = 0; tries < 30; tries++)); do
    sleep 0.05
    take_snapshot
    card_sign
    [ "$REPLY" != "$before" ] && return 0
  done
  return 0
}
declare -A answered_sign answered_at
answered_already() {
  [ "${answered_sign[$E2E_PANE]:-}" = "${SNAPSHOT[*]:8:15}" ] &&
    [ $(($(now_ms) - ${answered_at[$E2E_PANE]:-0})) -lt 1500 ]
}

drop_at=${E2E_DROP_AT:-5}
drop_and_rejoin() {
  tmuxc kill-session -t j
  E2E_PANE=g
  wait_for_text "Waiting for Ann to come back"
  "$E2E_BINARY" --join --name Cy 2>"$E2E_DIR/other.err" </dev/null && fail "another person sat down"
  grep -q "this table is waiting for Ann to come back" "$E2E_DIR/other.err" ||
    fail "another name: $(cat "$E2E_DIR/other.err")"
  start_guest
  E2E_PANE=j
  wait_for_text "which card do you"
  # Sat down again in the middle of the play: the table is drawn.
  take_snapshot
  snapshot_at 26 19 9
  [ "$REPLY" = "Your hand" ] || fail "the guest is back without its table: $(screen_text)"
  pass "the guest dropped at its card prompt $drop_at is waited for and sits down again"
}

kill_host_at=${E2E_KILL_HOST_AT:-0}
kill_signal=${E2E_KILL_SIGNAL:-HUP}
kept_game=$XDG_STATE_HOME/pegwarren/friend-game
kill_and_restart_host() {
  local pid told
  E2E_PANE=g
  pid=$(program_pid)
  [ -n "$pid" ] || fail "no host running"
  [ -s "$kept_game" ] || fail "the host keeps no game: $(ls -la "$XDG_STATE_HOME/pegwarren" 2>&1)"
  kill -"$kill_signal" "$pid"
  wait_until "the host to end" process_gone "$pid"
  told="the host's game was stopped and the game is kept: run pegwarren --join again once Bea is back"
  [ "$kill_signal" = KILL ] && told="the table hung up"
  wait_until "the guest to be told" grep -qF "$told" "$guest_log"
  wait_until "the guest to end" grep -q "guest status 0" "$E2E_DIR/guest.status"
  [ -s "$kept_game" ] || fail "the kept game went with the host"
  tmuxc kill-session -t g
  tmuxc kill-session -t j
  rm -f "$E2E_DIR/status" "$E2E_DIR/guest.status"
  tmuxc new-session -d -s g -x 80 -y 25 "env -u LC_ALL -u LC_CTYPE -u ESCDELAY TERM=${E2E_TERM:-tmux-256color} LANG=${E2E_LANG:-C.UTF-8} bash $E2E_DIR/run.sh$(printf ' %q' "${host_command[@]}")"
  wait_for_text "Resuming the game against Ann: waiting for Ann to sit down"
  "$E2E_BINARY" --join --name Cy 2>"$E2E_DIR/other.err" </dev/null && fail "another person sat down at the kept game"
  grep -q "this table is waiting for Ann to come back" "$E2E_DIR/other.err" ||
    fail "another name at the kept game: $(cat "$E2E_DIR/other.err")"
  start_guest
  E2E_PANE=j
  if ! (wait_for_text_at 33 1 "Pegwarren ") 2>/dev/null; then
    E2E_PANE=g
    fail "the guest is not back at the resumed table: $(cat "$E2E_DIR/guest.err"; tail -c 300 "$guest_log" | tr -d '\033'); the host's pane: $(screen_text)"
  fi
  pass "the host stopped by SIG$kill_signal at its card $kill_host_at is started again and Ann sits down where the game stood"
}

typeset -i host_cards=0 guest_cards=0 spaces=0 guest_plays=0 guest_claims=0
player_score=0 computer_score=0 host_named=0
deadline=$((SECONDS + ${E2E_GAME_TIME:-450}))
# Answers the prompt on the pane, if it shows one: 0 when it did.
answer_pane() {
  local pane=$1 other=$2 bottom first_slot message pile card name
  E2E_PANE=$pane
  take_snapshot
  # The game's screen is gone once the pane's program has ended.
  snapshot_at 33 1 10
  [ "$REPLY" = "Pegwarren " ] || return 1
  answered_already && return 1
  snapshot_at 2 19 12; bottom=$REPLY
  snapshot_at 36 19 1; first_slot=$REPLY
  snapshot_at 2 9 23; message=$REPLY
  if [[ $message == "which is the first"* || $message == "which is the second"* ]]; then
    snapshot_cards 19 6
    for name in "${CARDS[@]}"; do [ "$name" = - ] || { pane_answers card "$name"; break; }; done
  elif [[ $message == "which card do you"* ]]; then
    if [ "$pane" = g ] && [ "$kill_host_at" != 0 ] && [ $((host_cards + 1)) = "$kill_host_at" ]; then
      kill_and_restart_host
      kill_host_at=0
      return 0
    fi
    if [ "$pane" = j ]; then
      guest_plays+=1
      if [ "$guest_plays" = "$drop_at" ]; then
        drop_and_rejoin
        drop_at=0
        return 0
      fi
    fi
    snapshot_cards 15 8
    pile=0
    for name in "${CARDS[@]}"; do pip_value "$name"; pile=$((pile + REPLY)); done
    snapshot_cards 19 4
    card=go
    for name in "${CARDS[@]}"; do
      pip_value "$name"
      [ "$REPLY" != 0 ] && [ $((pile + REPLY)) -le 31 ] && { card=$name; break; }
    done
    if [ "$card" = go ]; then
      pane_answers card go
    else
      local laid_at
      laid_at=$(now_ms)
      pane_answers card "$card"
      if [ "$pane" = g ]; then host_cards+=1; else guest_cards+=1; fi
      # Only the latency figures wait for it: the other pane may be at a
      # pause of its own before it shows the card.
      [ "$latency_log" = /dev/null ] ||
        card_shown_at "$other" "$card" "$laid_at" "$([ "$pane" = g ] && echo host-to-guest || echo guest-to-host)"
    fi
  elif snapshot_at 2 11 17 && [ "$REPLY" = "How many points ?" ] && [ "$bottom" != "Press space " ]; then
    # A count of one's own: none claimed, 19 as the game says.
    [ "$pane" = j ] && guest_claims+=1
    answered_sign[$E2E_PANE]="${SNAPSHOT[*]:8:15}"
    answered_at[$E2E_PANE]=$(now_ms)
    send_bytes 19
    send_keys Enter
  elif [ "$bottom" = "Press space " ]; then
    # Brisk play shows the deal's label for a moment over the cards dealt.
    if [[ ($message == *"'s deal"* || $message == "Your deal"*) && $first_slot != " " ]]; then
      return 1
    fi
    pane_answers space
    spaces+=1
  else
    return 1
  fi
  return 0
}

board_row() {
  snapshot_at 2 "$1" 4
  REPLY=${REPLY// /}
  [[ $REPLY =~ ^[0-9]+$ ]] || REPLY=0
}
while :; do
  [ "$SECONDS" -lt "$deadline" ] || fail "the game did not end in time"
  [ -s "$E2E_DIR/status" ] && grep -q "guest status" "$E2E_DIR/guest.status" 2>/dev/null && break
  acted=0
  answer_pane j g && acted=1
  if answer_pane g j; then
    acted=1
  fi
  E2E_PANE=g
  take_snapshot
  snapshot_at 33 1 10
  if [ "$REPLY" = "Pegwarren " ]; then
    board_row 3; p=$REPLY
    board_row 4; c=$REPLY
    [ "$p" -ge "$player_score" ] || fail "the host's score went from $player_score to $p"
    [ "$c" -ge "$computer_score" ] || fail "the guest's score went from $computer_score to $c"
    player_score=$p computer_score=$c
    # The host's peg board names the guest where it says Computer.
    snapshot_at 2 5 4
    [ "$REPLY" = "Ann " ] && host_named=1
  fi
  [ "$acted" = 1 ] || sleep 0.05
done

E2E_PANE=g
expect_status 0
grep -q "guest status 0" "$E2E_DIR/guest.status" 2>/dev/null ||
  wait_until "the guest to end" grep -q "guest status 0" "$E2E_DIR/guest.status"
E2E_PANE=j
if [ "$player_score" -ge 121 ]; then
  E2E_PANE=g screen_has "You beat Ann" || fail "the host won but its terminal does not say so"
  screen_has "Bea won" || fail "the host won but the guest's terminal does not say so: $(screen_text)"
  last_word="Bea won"
else
  E2E_PANE=g screen_has "Ann won" || fail "the guest won but the host's terminal does not say so"
  screen_has "You beat Bea" || fail "the guest won but its terminal does not say so: $(screen_text)"
  last_word="You beat Bea"
fi
[ -z "${E2E_EXPECT_SCORES:-}" ] || [ "$player_score $computer_score" = "$E2E_EXPECT_SCORES" ] ||
  fail "the game ended $player_score - $computer_score, not $E2E_EXPECT_SCORES as without a stop"
[ ! -e "$kept_game" ] || fail "the game is over but still kept"
[ "$host_cards" -ge 4 ] && [ "$guest_cards" -ge 4 ] || fail "only $host_cards and $guest_cards cards played"
# The guest's own screen, with the host's name where the computer's words stand.
grep -q "Your cut" "$guest_log" || fail "the guest never saw the cut"
grep -q "Bea's cut" "$guest_log" || fail "the guest's screen does not name the host at the cut"
[ "$host_named" = 1 ] || fail "the host's screen never named the guest"
[ -n "${E2E_TRANSCRIPT:-}" ] && cp "$guest_log" "$E2E_TRANSCRIPT"
# A host started again tells of the joiner it sent away while it waited.
! grep -v "^pegwarren: a joiner was sent away: this table is waiting for Ann to come back$" "$E2E_DIR/host.err" ||
  fail "the host wrote to standard error: $(cat "$E2E_DIR/host.err")"
[ ! -s "$E2E_DIR/guest.err" ] || fail "the guest wrote to standard error: $(cat "$E2E_DIR/guest.err")"
pass "seed $seed played to $player_score - $computer_score between two full screens ($host_cards and $guest_cards cards laid, $guest_claims claims by the guest, $spaces spaces); '$last_word'"

# check_entry WHOSE RECORD NAME WINNER SCORE: the record holds the one
# game, against NAME, won by WINNER (person or opponent) at SCORE; one with
# its deals has every point of each side from the play, a hand, a crib or
# his heels.
check_entry() {
  local whose=$1 record=$2 name=$3 winner=$4 score=$5 entry m
  [ -f "$record" ] && [ "$(wc -l <"$record")" = 1 ] || fail "the $whose record: $(cat "$record" 2>&1)"
  entry=$(cat "$record")
  [[ $entry =~ ^game\ at=[-0-9T:+]+\ opponent=person:$name\ winner=$winner\ score=$score($|\ deals=[1-9]) ]] ||
    fail "the $whose entry: $entry"
  [[ $entry == *" deals="* ]] || return 0
  # Points taken by muggins are in the score but under no source.
  [ -z "${E2E_GUEST_ARGS:-}" ] || return 0
  [[ $entry =~ \ play=([0-9]+):([0-9]+)\ hands=([0-9]+):([0-9]+)\ cribs=([0-9]+):([0-9]+)\ heels=([0-9]+):([0-9]+)\  ]] ||
    fail "the $whose entry has no points by source: $entry"
  m=("${BASH_REMATCH[@]}")
  [ "$((m[1] + m[3] + m[5] + m[7])):$((m[2] + m[4] + m[6] + m[8]))" = "$score" ] ||
    fail "the $whose entry does not add up to the score: $entry"
}
host_won=$((player_score >= 121)) guest_won=$((player_score < 121))
words=(opponent person)
check_entry "host's" "$XDG_DATA_HOME/pegwarren/record" Ann "${words[host_won]}" "$player_score:$computer_score"
grep -q " deals=" "$XDG_DATA_HOME/pegwarren/record" || fail "the host's entry has no deals"
summary=$("$E2E_BINARY" --record) || fail "the host's --record"
grep -qx "  against Ann: you won $host_won, lost $guest_won" <<<"$summary" || fail "the host's summary: $summary"
if [ -z "$guest_account" ]; then
  [ ! -e "$guest_data" ] || fail "the guest under the host's account kept something: $(find "$guest_data")"
  pass "the host's record keeps the game against Ann; the guest under the host's account adds nothing"
else
  guest_record=$guest_data/pegwarren/record
  check_entry "guest's" "$guest_record" Bea "${words[guest_won]}" "$computer_score:$player_score"
  # Heard from the cut it has the deals; sat down again, the score alone.
  if [ "${E2E_DROP_AT:-5}" = 0 ]; then
    grep -q " deals=" "$guest_record" || fail "the guest heard the whole game: $(cat "$guest_record")"
  else
    ! grep -q " deals=" "$guest_record" || fail "the guest sat down again: $(cat "$guest_record")"
  fi
  summary=$(XDG_DATA_HOME=$guest_data "$E2E_BINARY" --record) || fail "the guest's --record"
  grep -qx "  against Bea: you won $guest_won, lost $host_won" <<<"$summary" || fail "the guest's summary: $summary"
  pass "each person's own record keeps the game against the other: '$(cat "$guest_record")'"
fi
