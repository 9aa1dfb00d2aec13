# Two people at two terminals: the host's game in one tmux pane
# (pegwarren --host), the guest in another (pegwarren --join), each driven
# by a scripted person: the host's reads the game's screen, lays away the
# first cards of its hand, plays the first card that fits and presses space
# at every pause; the guest's reads its own terminal's lines and does the
# same from the hand and the count it was told. The game is played to 121;
# both sides must agree on the scores and the winner, and each side must end
# with status 0.
#
# At the guest's E2E_DROP_AT'th prompt (5 by default, 0 for none) its pane
# is killed, as a dropped connection would end it: the host must show that
# it waits, send away a joiner of another name, and take the same person
# back at the same choice.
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
# showing at the other is logged there, in milliseconds, a line a card
# (bench/friend_latency.sh).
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
    "until [ -e $E2E_DIR/piped ]; do sleep 0.02; done; TERM=tmux-256color XDG_DATA_HOME=$guest_data XDG_STATE_HOME=$guest_state $as_guest $(printf '%q' "$E2E_BINARY") --join $guest_table --name Ann ${E2E_GUEST_ARGS:-} 2>$E2E_DIR/guest.err; echo \"guest status \$?\" >>$E2E_DIR/guest.status; exec sleep 3600"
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

# The host's card just typed: its time to the guest's terminal.
host_card_shown() {
  local tries
  for ((tries = 0; tries < 400; tries++)); do
    if [ "$(tr -d '\r' <"$guest_log" | grep -c "^Bea lays ")" -ge "$host_cards" ]; then
      echo "host-to-guest $(($(now_ms) - host_lay_at))" >>"$latency_log"
      return
    fi
    sleep 0.005
  done
}

guest_tail() { tail -c 300 "$guest_log" 2>/dev/null | tr -d '\r' | tail -n 1; }
guest_prompts() { tr -d '\r' <"$guest_log" | grep -c -E '(Two for the crib|Count [0-9]+|Your points)> ' || true; }

# What shows that the host's game has taken an answer: the prompt's first
# line, the pile and the hand for a card; everything below the status line
# for a space. Polls until it differs from what it was, for up to 1.5 s.
answer_sign() {
  local a b c
  if [ "$1" = card ]; then
    snapshot_at 2 9 23; a=$REPLY
    snapshot_at 36 15 26; b=$REPLY
    snapshot_at 36 19 26; c=$REPLY
    REPLY="$a|$b|$c"
  else
    REPLY="${SNAPSHOT[*]:8:15}"
  fi
}
host_answers() {
  local kind=$1 keys=${2:-} before tries
  answer_sign "$kind"; before=$REPLY
  if [ "$kind" = space ]; then send_keys Space; else send_bytes "$keys"; fi
  [ -z "${3:-}" ] || "$3"
  for ((tries = 0; tries < 30; tries++)); do
    sleep 0.05
    take_snapshot
    answer_sign "$kind"
    [ "$REPLY" != "$before" ] && return 0
  done
  return 0
}

drop_at=${E2E_DROP_AT:-5}
drop_and_rejoin() {
  tmuxc kill-session -t j
  wait_for_text "Waiting for Ann to come back"
  "$E2E_BINARY" --join --name Cy 2>"$E2E_DIR/other.err" </dev/null && fail "another person sat down"
  grep -q "this table is waiting for Ann to come back" "$E2E_DIR/other.err" ||
    fail "another name: $(cat "$E2E_DIR/other.err")"
  start_guest
  for ((tries = 0; tries < 200; tries++)); do
    grep -q "Back at the table. Your cards:" "$guest_log" && break
    sleep 0.05
  done
  grep -q "Back at the table. Your cards:" "$guest_log" || fail "the guest is not back: $(tail -c 400 "$guest_log"; cat "$E2E_DIR/guest.err")"
  pass "the guest dropped at its prompt $drop_at is waited for and sits down again"
}

kill_host_at=${E2E_KILL_HOST_AT:-0}
kill_signal=${E2E_KILL_SIGNAL:-HUP}
kept_game=$XDG_STATE_HOME/pegwarren/friend-game
times_back() { grep -c "Back at the table. Your cards:" "$guest_log" || true; }
back_again() { [ "$(times_back)" -gt "$back_before" ]; }
kill_and_restart_host() {
  local pid told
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
  back_before=$(times_back)
  start_guest
  wait_until "the guest to sit down again" back_again
  pass "the host stopped by SIG$kill_signal at its card $kill_host_at is started again and Ann sits down where the game stood"
}

typeset -i answered=0 host_cards=0 guest_cards=0 spaces=0 guest_claims=0
player_score=0 computer_score=0
deadline=$((SECONDS + ${E2E_GAME_TIME:-400}))
host_lay_at=""
while :; do
  [ "$SECONDS" -lt "$deadline" ] || fail "the game did not end in time"
  [ -s "$E2E_DIR/status" ] && break
  # The guest first: its prompt, once each.
  last=$(guest_tail)
  if [[ $last =~ ^(Two\ for\ the\ crib|Count\ ([0-9]+)|Your\ points)\>\ ?$ ]] && [ "$(guest_prompts)" -gt "$answered" ]; then
    if [ "$answered" = $((drop_at - 1)) ] && [ "$drop_at" != 0 ] && [[ $last == Count* ]]; then
      drop_and_rejoin
      drop_at=0
      continue
    fi
    hand=$(tr -d '\r' <"$guest_log" | grep '^Score: ' | tail -n 1 | sed 's/.*Hand: *//')
    read -r -a held <<<"$hand"
    if [[ $last == Two* ]]; then
      move="${held[0],,} ${held[1],,}"
    elif [[ $last == Your* ]]; then
      move=19 guest_claims+=1
    else
      count=${BASH_REMATCH[2]} move=go
      for name in "${held[@]}"; do
        pip_value "${name,,}"
        [ $((count + REPLY)) -le 31 ] && { move=${name,,}; break; }
      done
    fi
    answered+=1
    typed_at=$(now_ms)
    tmuxc send-keys -t j -l "$move"
    tmuxc send-keys -t j Enter
    if [[ $move != go && $last == Count* ]]; then
      guest_cards+=1
      # Its time to the host's pile.
      want=${move^^}
      for ((tries = 0; tries < 400; tries++)); do
        take_snapshot
        snapshot_cards 15 8
        [[ " ${CARDS[*]} " == *" ${move} "* ]] && { echo "guest-to-host $(($(now_ms) - typed_at))" >>"$latency_log"; break; }
        sleep 0.005
      done
    fi
    continue
  fi
  sleep 0.05
  take_snapshot
  # The game's screen is gone once the host's program has ended.
  snapshot_at 33 1 10
  [ "$REPLY" = "Pegwarren " ] || continue
  board_row() {
    snapshot_at 2 "$1" 4
    REPLY=${REPLY// /}
    [[ $REPLY =~ ^[0-9]+$ ]] || REPLY=0
  }
  board_row 3; p=$REPLY
  board_row 4; c=$REPLY
  [ "$p" -ge "$player_score" ] || fail "the host's score went from $player_score to $p"
  [ "$c" -ge "$computer_score" ] || fail "the guest's score went from $computer_score to $c"
  player_score=$p computer_score=$c
  snapshot_at 2 19 12; bottom=$REPLY
  snapshot_at 36 19 1; first_slot=$REPLY
  snapshot_at 2 9 23; message=$REPLY
  if [[ $message == "which is the first"* || $message == "which is the second"* ]]; then
    snapshot_cards 19 6
    for name in "${CARDS[@]}"; do [ "$name" = - ] || { host_answers card "$name"; break; }; done
  elif [[ $message == "which card do you"* ]]; then
    if [ "$kill_host_at" != 0 ] && [ $((host_cards + 1)) = "$kill_host_at" ]; then
      kill_and_restart_host
      kill_host_at=0
      continue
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
      host_answers card go
    else
      host_cards+=1 host_lay_at=$(now_ms)
      host_answers card "$card" host_card_shown
    fi
  elif [ "$bottom" = "Press space " ]; then
    if ! [[ ($message == "My deal"* || $message == "Your deal"*) && $first_slot != " " ]]; then
      host_answers space
      spaces+=1
    fi
  fi
done

expect_status 0
grep -q "guest status 0" "$E2E_DIR/guest.status" 2>/dev/null ||
  wait_until "the guest to end" grep -q "guest status 0" "$E2E_DIR/guest.status"
last_word=$(tr -d '\r' <"$guest_log" | grep -E '^(You win|Bea wins) ' | tail -n 1)
if [ "$player_score" -ge 121 ]; then
  screen_has "You beat Ann" || fail "the host won but its terminal does not say so"
  [ "$last_word" = "Bea wins $player_score to $computer_score" ] || fail "the guest's last word: '$last_word'"
else
  screen_has "Ann won" || fail "the guest won but the host's terminal does not say so"
  [ "$last_word" = "You win $computer_score to $player_score" ] || fail "the guest's last word: '$last_word'"
fi
[ -z "${E2E_EXPECT_SCORES:-}" ] || [ "$player_score $computer_score" = "$E2E_EXPECT_SCORES" ] ||
  fail "the game ended $player_score - $computer_score, not $E2E_EXPECT_SCORES as without a stop"
[ ! -e "$kept_game" ] || fail "the game is over but still kept"
[ "$host_cards" -ge 4 ] && [ "$guest_cards" -ge 4 ] || fail "only $host_cards and $guest_cards cards played"
grep -q "You cut" "$guest_log" || fail "the guest never saw the cut"
[ -n "${E2E_TRANSCRIPT:-}" ] && tr -d '\r' <"$guest_log" >"$E2E_TRANSCRIPT"
# The host started again tells of the joiner it sent away while it waited.
host_err=$(grep -vxF "pegwarren: a joiner was sent away: this table is waiting for Ann to come back" "$E2E_DIR/host.err" || true)
[ -z "$host_err" ] || fail "the host wrote to standard error: $host_err"
[ ! -s "$E2E_DIR/guest.err" ] || fail "the guest wrote to standard error: $(cat "$E2E_DIR/guest.err")"
pass "seed $seed played to $player_score - $computer_score between two panes ($host_cards and $guest_cards cards laid, $guest_claims claims by the guest, $spaces spaces); '$last_word'"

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
