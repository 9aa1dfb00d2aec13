# Plain mode with the real program: lines for a screen reader. At every
# question the terminal's cursor stands at the end of the question's line
# (after what was typed), and nothing the program writes is an escape
# sequence: no colour, no cursor movement, no alternate screen. Two deals
# are played by reading the lines alone, the game is left with F10, and the
# next run in plain mode resumes it at the same question. The settings
# file's "plain = on" starts plain mode too.
source "$(dirname "$0")/lib.sh" "$@"
state="$E2E_DIR/plain-state"
export XDG_STATE_HOME="$state" XDG_DATA_HOME="$E2E_DIR/plain-data"
E2E_KEEP_STATE=1
raw="$E2E_DIR/plain.raw"

# The last line of the pane that is not empty, and its row (0-based).
last_line() {
  local text row=0 n=0
  LAST=""
  while IFS= read -r text; do
    [ -n "$text" ] && { LAST=$text; row=$n; }
    n=$((n + 1))
  done < <(screen_text)
  LAST_ROW=$row
}

# The cursor is just after the text of the last line.
expect_cursor_at_question() {
  last_line
  local trimmed="${LAST%"${LAST##*[! ]}"}"
  local want="$(( ${#LAST} )),$LAST_ROW" got
  got=$(tmuxc display -p -t g '#{cursor_x},#{cursor_y}')
  # A question ends with a blank, which the pane keeps as the cursor's place.
  [ "$got" = "$want" ] || [ "$got" = "$(( ${#trimmed} + 1 )),$LAST_ROW" ] ||
    fail "the cursor is at $got, not after \"$LAST\" ($want)"
}

# The two-letter name of a card said in words ("the five of hearts").
card_name() {
  local rank suit
  case $1 in
    ace) rank=a ;; two) rank=2 ;; three) rank=3 ;; four) rank=4 ;; five) rank=5 ;;
    six) rank=6 ;; seven) rank=7 ;; eight) rank=8 ;; nine) rank=9 ;; ten) rank=t ;;
    jack) rank=j ;; queen) rank=q ;; king) rank=k ;;
  esac
  case $2 in spades) suit=s ;; clubs) suit=c ;; diamonds) suit=d ;; hearts) suit=h ;; esac
  REPLY=$rank$suit
}

# The cards of the newest line that starts with the text, as names.
cards_of_line() {
  local line
  line=$(screen_text | tr -d '\n' | sed 's/\(Your hand:\|Your cards to play:\)/\n\1/g' |
    grep -F "$1" | tail -1)
  CARDS=()
  while read -r rank suit; do
    card_name "$rank" "$suit"
    CARDS+=("$REPLY")
  done < <(grep -o 'the [a-z]* of [a-z]*' <<<"${line%%. The turn-up*}" | sed 's/the \([a-z]*\) of \([a-z]*\)/\1 \2/')
}

questions=0
# Answers the questions until one whose text holds $1 (once the screen
# shows $2, when given), checking the cursor at each; the hand is heard with h, cards are tried in turn in the play
# (one that does not fit is refused and the next is tried).
answer_until() {
  local want=$1 after=${2:-} deadline=$((SECONDS + 60)) seen="" card
  for (( ; ; )); do
    [ "$SECONDS" -lt "$deadline" ] || fail "\"$want\" was never asked"
    last_line
    if [[ $LAST != *"? "* && $LAST != *"?" ]] || [ "$(screen_text)" = "$seen" ]; then
      sleep 0.1
      continue
    fi
    sleep 0.1
    last_line
    expect_cursor_at_question
    questions=$((questions + 1))
    [[ $LAST == *"$want"* ]] && { [ -z "$after" ] || screen_has "$after"; } && return 0
    seen=$(screen_text)
    case $LAST in
      "Your first card for"*)
        send_bytes h
        wait_for_text "Your hand:"
        sleep 0.2
        cards_of_line "Your hand:"
        seen=$(screen_text)
        send_bytes "${CARDS[0]}"
        ;;
      "Your second card?"*) send_bytes "${CARDS[1]}" ;;
      "Your card, or go?"*) send_bytes go ;;
      "Your card?"*)
        send_bytes h
        sleep 0.3
        cards_of_line "Your cards to play:"
        for card in "${CARDS[@]}"; do
          seen=$(screen_text)
          send_bytes "$card"
          sleep 0.3
          last_line
          [[ $LAST == *"past 31"* || $LAST == "Your card? " || $LAST == "Your card?" ]] || break
          screen_text | tail -3 | grep -q "past 31" || break
        done
        ;;
      *) fail "a question this test does not know: \"$LAST\"" ;;
    esac
    sleep 0.2
  done
}

# --- A game in plain mode, every byte caught ---
start_pane 80 25 xterm-256color bash -c 'sleep 0.5; exec "$0" "$@"' "$E2E_BINARY" --plain --seed 11
tmuxc pipe-pane -t g -o "cat >>'$raw'"
wait_for_text "? lists the keys"
answer_until "Your first card for"
# The keys that say things again, at a question.
send_bytes '?'
wait_for_text "h your hand, p the pile"
expect_cursor_at_question
send_bytes s
wait_for_text "You have 0, I have 0."
expect_cursor_at_question
answer_until "Your first card for" "The play is over."
send_bytes p
wait_for_text "The pile is empty. Count 0."
expect_cursor_at_question
send_keys F10
wait_for_text "Another game?"
expect_cursor_at_question
send_bytes n
expect_status 0
expect_terminal_restored "plain mode"
[ -s "$raw" ] || fail "nothing was caught of the output"
if LC_ALL=C grep -q $'\x1b' "$raw"; then
  fail "an escape sequence was written: $(LC_ALL=C grep -o $'\x1b[^a-zA-Z]*[a-zA-Z]' "$raw" | sort -u | head -5 | cat -v)"
fi
[ "$questions" -ge 8 ] || fail "only $questions questions were checked"
[ -s "$state/pegwarren/game" ] || fail "the game left is not kept"
pass "plain mode: the cursor after every question, no escape sequence written"

# --- The kept game resumed in plain mode, from the settings file ---
mkdir -p "$XDG_CONFIG_HOME/pegwarren"
printf 'plain = on\n' >"$XDG_CONFIG_HOME/pegwarren/settings"
start_pane 80 25 xterm-256color "$E2E_BINARY" --seed 11
wait_for_text 'To go on with the game you left press "Y"'
expect_cursor_at_question
send_bytes y
wait_for_text "The game as it stands:"
wait_for_text "Your first card for"
expect_cursor_at_question
[ "$(pane_flag alternate_on)" = 0 ] || fail "the resumed game is on the alternate screen"
send_keys F10
wait_for_text "Another game?"
send_bytes n
expect_status 0
pass "a kept game resumed in plain mode at its question"
