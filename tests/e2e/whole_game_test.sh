# One whole game with the real program, played to 121 by a player that
# reads the screen as a person would: it lays away the first cards of its
# hand, plays the first card that keeps the count at 31 or below (else says
# go), and presses space at every pause. At the end it refuses another game;
# the program must end with status 0, the terminal restored and the tally
# printed on standard output.
#
# The game's own pauses (half a second after every space, a second and a
# half after every score announced in the play) make a game last well over
# a minute; the player adds little to that, since it acts as soon as a
# prompt shows and starts no process but the captures of the pane. It
# prints a line at every deal, so a long run shows how far it has come.
source "$(dirname "$0")/lib.sh" "$@"

seed=${E2E_SEED:-2}
# Standard error goes to a file, so whatever the pane shows after the end
# came on standard output. E2E_GAME_ARGS adds options (such as --brisk).
# E2E_NO_COLOR sets NO_COLOR for the game, and every byte it sends is
# checked for colour sequences at the end.
start_pane 80 25 "${E2E_TERM:-tmux-256color}" \
  env ${E2E_NO_COLOR:+NO_COLOR=$E2E_NO_COLOR} bash -c 'exec "$0" --seed "$1" $3 2>"$2"' \
  "$E2E_BINARY" "$seed" "$E2E_DIR/err" "${E2E_GAME_ARGS:-}"
if [ -n "${E2E_NO_COLOR:-}" ]; then
  tmuxc pipe-pane -O -t g "cat >>$E2E_DIR/all_bytes"
fi
# With E2E_DEAL_BYTES set, every byte the program sends is logged, and the
# bytes of one whole deal (from the first deal's prompt to the second's) are
# reported: a benchmark figure, not a check (bench/deal_output.sh).
deal_prompts=0
if [ -n "${E2E_DEAL_BYTES:-}" ]; then
  tmuxc pipe-pane -O -t g "cat >>$E2E_DIR/raw"
fi
if [ -n "${E2E_RESUME:-}" ]; then
  # A game left in an earlier run (E2E_STATE_HOME): go on with it.
  wait_for_text "To go on with the game you left"
  send_bytes y
else
  pass_welcome
fi

# What shows that the game has taken an answer, from the current snapshot,
# into REPLY. For a typed card: the prompt's first line, the pile and the
# hand in the card table (typing changes the screen at once, as the letters
# are echoed in the message area, but the prompt has been answered only
# when one of these has changed). For a space: everything below the status
# line (the key redraws the status line at once, but the wait has been
# passed only when the game has moved on below it).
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

# Polls until the sign of KIND differs from BEFORE, for up to 1.5 s (the
# game's longest pause is 750 ms between two prompts, 1.5 s within the
# play's announcements, which change the screen when they start).
wait_for_answer_taken() {
  local kind=$1 before=$2 tries
  for ((tries = 0; tries < 30; tries++)); do
    sleep 0.05
    take_snapshot
    answer_sign "$kind"
    [ "$REPLY" != "$before" ] && return 0
  done
  return 1
}

# A peg board score into REPLY: the number at column 2 of its row, blank
# before the first point.
board_score() {
  snapshot_at 2 "$1" 4
  REPLY=${REPLY// /}
  [[ $REPLY =~ ^[0-9]+$ ]] || REPLY=0
}

# The person's own count: the refusals and the help once, then a claim of
# 0, and what the table and the message area show for it.
claim_nothing() {
  if [ -n "${E2E_CLAIM_CHECKS:-}" ] && [ "$claims" = 0 ]; then
    send_bytes x
    wait_for_text_at 2 16 "Digits only, please"
    send_keys F1
    wait_for_text_at 2 21 "Count the cards with the turn up card"
    send_bytes 99
    send_keys Enter
    wait_for_text_at 2 16 "That's too many"
    wait_for_text_at 20 11 "  "  # the entry starts again
    pass "the question refuses a letter and too many, and F1 tells how to count"
  fi
  send_bytes 0
  send_keys Enter
  wait_for_text_at 63 18 " You said   0"
  take_snapshot
  snapshot_at 75 17 3
  local total=${REPLY// /}
  if [[ " ${E2E_GAME_ARGS:-} " == *" --muggins "* ]] && [ "$total" != 0 ]; then
    wait_for_text_at 2 13 "Muggins! I take $total"
    muggins+=1
  fi
  claims+=1
}

# With E2E_QUICK set, brisk play's holds, which no "Press space " shows:
# the last card's point (every card played), "Now for count up", the first
# hand's count, the deal's label before the cards and the computer's go.
is_hold() {
  local message=$1 first_slot=$2 computer_slot
  snapshot_at 36 9 1; computer_slot=$REPLY
  case $message in
    "Now for count up"* | "Your count first"* | "My count first"* | "I can't go"*) return 0 ;;
    "My deal"* | "Your deal"*) [ "$first_slot" = " " ] ;;
    "You score"* | "I score"*) [ "$first_slot" = " " ] && [ "$computer_slot" = " " ] ;;
    *) return 1 ;;
  esac
}

quick_holds=""
[[ -n "${E2E_QUICK:-}" && " ${E2E_GAME_ARGS:-} " == *" --brisk "* ]] && quick_holds=1
typeset -i discards=0 plays=0 goes=0 spaces=0 same=0 deals=0 claims=0 muggins=0 holds=0 dealt=0
last_message=""
winner_line="" last_screen="" answered="" kind="" last_change=$SECONDS
player_score=0 computer_score=0
started=$SECONDS
deadline=$((SECONDS + ${E2E_GAME_TIME:-240}))
while :; do
  [ "$SECONDS" -lt "$deadline" ] || fail "the game did not end in time"
  if [ -n "$answered" ]; then
    wait_for_answer_taken "$kind" "$answered" || true
  else
    sleep 0.05
    take_snapshot
  fi
  answered=""
  screen="${SNAPSHOT[*]}"
  # A stuck loop: the same screen answered 30 times in a row, or no change
  # for 30 s.
  if [ "$screen" = "$last_screen" ]; then
    [ "$same" -lt 30 ] || fail "the same screen answered 30 times in a row"
    [ $((SECONDS - last_change)) -lt 30 ] || fail "the screen has not changed for 30 s"
  else
    same=0 last_change=$SECONDS
  fi
  last_screen=$screen

  # The pegs only move forward: a score that goes down is a fault.
  board_score 3; p=$REPLY
  board_score 4; c=$REPLY
  [ "$p" -ge "$player_score" ] || fail "the person's score went from $player_score to $p"
  [ "$c" -ge "$computer_score" ] || fail "the computer's score went from $computer_score to $c"
  player_score=$p computer_score=$c

  snapshot_at 2 21 77
  case $REPLY in
    *"* * * *     I win     * * * *"*) winner_line=computer ;;
    *" Well done! - You win"*) winner_line=person ;;
  esac
  snapshot_at 2 22 77; help=$REPLY
  snapshot_at 2 19 12; bottom=$REPLY
  snapshot_at 36 19 1; first_slot=$REPLY
  snapshot_at 2 9 23; message=$REPLY
  snapshot_at 2 13 19; hint=$REPLY
  if [[ $help == *"If you would like another game"* ]]; then
    break
  elif [ "$hint" = "type them and Enter" ]; then
    claim_nothing
    same=0
  elif [[ $message == "which is the first"* || $message == "which is the second"* ]]; then
    # A deal begins at its first discard's prompt (asked again after a refusal).
    [[ $message == "which is the first"* && $last_message != "which is the first"* ]] && dealt+=1
    # The first card of the hand row goes to the crib.
    snapshot_cards 19 6
    card=""
    for name in "${CARDS[@]}"; do
      [ "$name" = - ] || { card=$name; break; }
    done
    [ -n "$card" ] || fail "no card in the hand to lay away"
    kind=card
    answer_sign card; answered=$REPLY
    send_bytes "$card"
    discards+=1 same+=1
  elif [[ $message == "which card do you"* ]]; then
    # The count: the sum of the pile, which the score table's pip count
    # must show too.
    snapshot_cards 15 8
    pile=0
    for name in "${CARDS[@]}"; do pip_value "$name"; pile=$((pile + REPLY)); done
    snapshot_at 63 19 16
    [[ $REPLY =~ ^Pip\ count\ +([0-9]+) ]] && [ "${BASH_REMATCH[1]}" != "$pile" ] &&
      fail "pip count ${BASH_REMATCH[1]} but the pile adds up to $pile"
    snapshot_cards 19 4
    card=go
    for name in "${CARDS[@]}"; do
      pip_value "$name"
      [ "$REPLY" != 0 ] && [ $((pile + REPLY)) -le 31 ] && { card=$name; break; }
    done
    kind=card
    answer_sign card; answered=$REPLY
    send_bytes "$card"
    same+=1
    if [ "$card" = go ]; then goes+=1; else plays+=1; fi
  elif [ "$bottom" = "Press space " ]; then
    # Once the cards are dealt the deal's prompt stays on the screen for a
    # moment: that is a pause, not a wait.
    if ! [[ ($message == "My deal"* || $message == "Your deal"*) && $first_slot != " " ]]; then
      if [[ ($message == "My deal"* || $message == "Your deal"*) && $same = 0 ]]; then
        # The game's progress, for whoever watches the test run.
        deals+=1
        echo "deal $deals after $((SECONDS - started)) s: you $player_score, me $computer_score"
      fi
      if [[ -n "${E2E_DEAL_BYTES:-}" && ($message == "My deal"* || $message == "Your deal"*) ]]; then
        deal_prompts=$((deal_prompts + 1))
        sleep 0.3  # the log catches up with the screen
        deal_end=$(stat -c %s "$E2E_DIR/raw")
        if [ "$deal_prompts" -ge 2 ]; then
          # The first whole deal's figure, then every later deal's.
          if [ "$deal_prompts" = 2 ]; then
            echo "bytes sent for one whole deal: $((deal_end - deal_start))"
          else
            echo "bytes sent for deal $((deal_prompts - 1)): $((deal_end - deal_start))"
          fi
          # E2E_DEAL_LOG names a file to keep the first deal's bytes in, to
          # see where they go; E2E_DEAL_LOGS a folder for every deal's.
          [ "$deal_prompts" != 2 ] || [ -z "${E2E_DEAL_LOG:-}" ] ||
            tail -c +$((deal_start + 1)) "$E2E_DIR/raw" | head -c $((deal_end - deal_start)) >"$E2E_DEAL_LOG"
          [ -z "${E2E_DEAL_LOGS:-}" ] ||
            tail -c +$((deal_start + 1)) "$E2E_DIR/raw" | head -c $((deal_end - deal_start)) \
              >"$E2E_DEAL_LOGS/deal-$((deal_prompts - 1))"
        fi
        deal_start=$deal_end
      fi
      kind=space
      answer_sign space; answered=$REPLY
      send_keys Space
      spaces+=1 same+=1
    fi
  elif [ -n "$quick_holds" ] && is_hold "$message" "$first_slot"; then
    # A quick reader ends brisk play's holds with a space as soon as they show.
    kind=space
    answer_sign space; answered=$REPLY
    send_keys Space
    holds+=1 same+=1
  fi
  last_message=$message
done

# The end: the board shows the winner's 121 or more; the help area said
# who won, and shows the tally that follows from it.
best=$((player_score > computer_score ? player_score : computer_score))
[ "$best" -ge 121 ] || fail "the game ended at $player_score to $computer_score"
if [ "$player_score" -ge 121 ] && [ "$computer_score" -lt 121 ]; then
  winner=person tally="You've won 1 -  I've won 0" lifetime="you won 1, lost 0"
else
  winner=computer tally="You've won 0 -  I've won 1" lifetime="you won 0, lost 1"
fi
[ "$winner_line" = "$winner" ] || fail "the $winner won, but the end of the game said '$winner_line'"
expect_text_at 2 21 "$tally"
[ "$discards" -ge 2 ] && [ "$plays" -ge 1 ] && [ "$spaces" -ge 3 ] ||
  fail "only $discards discards, $plays cards played and $spaces spaces"
pass "seed $seed played to $player_score - $computer_score ($discards discards, $plays cards, $goes goes, $spaces spaces, $claims claims, $muggins muggins, $holds holds ended) in $dealt deals"

# With E2E_PEAK_MEMORY set, the program's peak resident memory over the
# whole game is reported: a benchmark figure (bench/peak_memory.sh).
if [ -n "${E2E_PEAK_MEMORY:-}" ]; then
  # The game's own process, under the pane's wrapper shell and job shell.
  game_pid=$(program_pid)
  [ "$(cat "/proc/$game_pid/comm")" = "$(basename "$E2E_BINARY" | cut -c1-15)" ] ||
    fail "the process measured ($game_pid, $(cat "/proc/$game_pid/comm")) is not the game"
  echo "peak resident set over a whole game: $(awk '/^VmHWM/ { print $2, $3 }' "/proc/$game_pid/status")"
fi
send_bytes n
expect_status 0
expect_terminal_restored "after a whole game"
wait_for_text "$tally"
[ "$(screen_text | grep -c "You've won")" = 1 ] || fail "the tally is not printed exactly once"
# The game went to a fresh record (E2E_DATA_HOME, when given, is a fresh
# folder too), so the lifetime result is this game's.
# The lifetime result names the opponent; without a record the tally
# names the expert when it played.
opponent=classic
[[ " ${E2E_GAME_ARGS:-} " == *" --opponent expert "* ]] && opponent=expert
if [[ " ${E2E_GAME_ARGS:-} " != *" --no-record "* ]]; then
  wait_for_text "$tally; $lifetime against $opponent in all"
elif [ "$opponent" = expert ]; then
  wait_for_text "$tally against the expert"
fi
[ ! -s "$E2E_DIR/err" ] || fail "the program wrote to standard error: $(cat "$E2E_DIR/err")"
pass "status 0, the terminal restored, '$tally' on standard output"

if [ -n "${E2E_NO_COLOR:-}" ]; then
  # Select graphic rendition with a colour in it: 30-38, 40-48, 90-97,
  # 100-107 (39 and 49, the default colours, are no colour).
  colour_sgr=$'\e\\[([0-9;]*;)?(3[0-8]|4[0-8]|9[0-7]|10[0-7])(;[0-9;]*)?m'
  [ -s "$E2E_DIR/all_bytes" ] || fail "no bytes were logged"
  if grep -aqE "$colour_sgr" "$E2E_DIR/all_bytes"; then
    fail "NO_COLOR: colour sent: $(grep -aoE "$colour_sgr" "$E2E_DIR/all_bytes" | sort | uniq -c | head)"
  fi
  pass "NO_COLOR: no colour sequence in $(stat -c %s "$E2E_DIR/all_bytes") bytes of a whole game"
fi
