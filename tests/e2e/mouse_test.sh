# The mouse, where the terminal reports one: a left click passes a "Press
# space " wait, whichever protocol the terminal uses, and a double click
# answers one wait or prompt only; positions are the driver's 8x8 pixel
# cells of the screen, wherever the screen sits; the game draws no pointer
# of its own (no cell in inverse video), the terminal shows its own.
source "$(dirname "$0")/lib.sh" "$@"

sgr_press() { send_bytes $'\e[<'"$1;$2;$3M"; }    # button, column, row (1-based)
sgr_release() { send_bytes $'\e[<'"$1;$2;$3m"; }
# x10_report BUTTON COLUMN ROW (1-based): one X10 report, its bytes sent as
# they are (past column 95 they are bytes of 0x80 and more, which send-keys
# would take for characters); BUTTON holds the flags, 3 is a release.
x10_report() {
  printf '\e[M%b' "$(printf '\\x%x\\x%x\\x%x' $((32 + $1)) $((32 + $2)) $((32 + $3)))" \
    >"$E2E_DIR/report"
  tmuxc load-buffer -b report "$E2E_DIR/report"
  tmuxc paste-buffer -r -d -b report -t g
}

x10_click() { x10_report 0 "$1" "$2" && x10_report 3 "$1" "$2"; }  # left press and release

deal_prompt() { text_at_is 2 9 "My deal" || text_at_is 2 9 "Your deal"; }

# double_click PROTOCOL BUTTON COLUMN ROW: two clicks 150 ms apart, as a
# quick double click comes (BUTTON 0 left, 2 right).
double_click() {
  local protocol=$1 button=$2 column=$3 row=$4 n
  for n in 1 2; do
    if [ "$protocol" = sgr ]; then
      sgr_press "$button" "$column" "$row"
      sgr_release "$button" "$column" "$row"
    else
      x10_report "$button" "$column" "$row"
      x10_report 3 "$column" "$row"
    fi
    [ "$n" = 2 ] || sleep 0.15
  done
}

# No pointer cell on the welcome screen, where the driver holds the pointer
# on row 19, nor over the hand after a click at a discard prompt.
no_inverse_cell() { ! screen_sgr | grep -qF $'\e[7m'; }
for term in xterm-256color tmux-256color; do
  start_pane 80 25 "$term"
  wait_for_text "WELCOME TO PEGWARREN"
  sleep 0.3
  no_inverse_cell || fail "$term: a cell in inverse video on the welcome screen"
  send_keys F10
  expect_status 0
done
pass "no pointer cell on the welcome screen"

# SGR reports (xterm): the right button does not pass the wait, the left does.
start_pane 80 25 xterm-256color
wait_for_first_prompt
expect_text_at 2 17 "Press left mouse"
sgr_press 2 40 19
sgr_release 2 40 19
sleep 0.7  # longer than the game's pause after a click, were it taken
screen_has "My cut" && fail "the right button passed the wait"
sgr_press 0 40 19
sgr_release 0 40 19
wait_for_text "My cut"
pass "SGR left click passes the wait, right click does not"

# X10 reports (tmux's own TERM).
start_pane 80 25 tmux-256color
wait_for_first_prompt
x10_click 10 10
wait_for_text "My cut"
pass "X10 left click passes the wait"

# A double click answers one wait or prompt, not two, in either protocol:
# the second click comes while the game pauses after the first.
for protocol in sgr x10; do
  [ "$protocol" = sgr ] && term=xterm-256color || term=tmux-256color
  start_pane 80 25 "$term"
  wait_for_first_prompt
  double_click "$protocol" 0 40 19
  wait_for_text "My cut"
  sleep 1.2  # past the pause after the first click, and the second's had it counted too
  expect_text_at 2 9 "Cut for dealer"
  send_keys Space
  wait_until "the deal's first prompt" deal_prompt
  send_keys Space
  wait_for_text "which is the first"
  # Slot 4 of the hand: the card there goes, and the one that slides under
  # the pointer stays.
  double_click "$protocol" 2 45 19
  wait_for_text "which is the second"
  sleep 1.2
  expect_text_at 2 9 "which is the second"
  no_inverse_cell || fail "a cell in inverse video over the hand"
  take_snapshot
  snapshot_cards 19 6
  [ "${CARDS[0]}" = - ] && [ "${CARDS[1]}" != - ] || fail "hand row after one discard: ${CARDS[*]}"
  # F10 at the prompt, F10 at the end of the game's pause, then no more.
  send_keys F10
  wait_for_text "About to Quit"
  send_keys F10
  wait_for_text "another game"
  send_keys n
  expect_status 0
  pass "$protocol: a double click passes one wait and lays away one card"
done

# Positions on a larger terminal, where the screen sits 10 columns in and 2
# rows down: terminal cell (47, 21) is screen cell (37, 19), pixels 288, 144.

# On such a terminal, Alt-[ and M typed (or those bytes pasted) begin a
# report that never ends: 100 ms on they are keys again, nothing waits for
# the rest, and the keys that follow are keys.
for term in tmux-256color screen; do
  start_pane 80 25 "$term"
  wait_for_first_prompt
  send_bytes $'\e[M'
  sleep 0.3
  send_keys Space
  wait_for_text "My cut"
  pass "TERM=$term: ESC [ M alone does not hold the game"
done
probe=${PEGWARREN_KEY_PROBE:?PEGWARREN_KEY_PROBE names the key probe program}
log="$E2E_DIR/codes"
start_pane 80 25 tmux-256color "$probe" "$log"
wait_for_text "Key probe ready, with a mouse"
send_bytes $'\e[M'
sleep 0.3
send_bytes ab
sleep 0.3
send_bytes $'\e[M!'  # a report cut short by a key of its own
sleep 0.3
send_keys F1
send_bytes q
expect_status 0
got=$(tr '\n' ' ' <"$log")
[ "$got" = "27 91 77 97 98 27 91 77 33 0 59 113 " ] || fail "codes after ESC [ M: $got"
pass "ESC [ M and what follows come back as the keys they were"

# X10 reports far out on a wide terminal, where their bytes are 0x80 and
# more (in a UTF-8 locale): on 240x30 the screen sits 80 columns in and 2
# rows down, so terminal cell (150, 20) is screen cell (70, 18), pixels
# 552, 136. A press and a release there, motion, and the right button.
start_pane 240 30 tmux-256color "$probe" "$log"
wait_for_text "Key probe ready, with a mouse"
x10_report 0 150 20
x10_report 3 150 20
x10_report 2 200 29
x10_report 3 200 29
x10_report 35 160 10  # motion with no button: the pointer alone
send_keys b           # a key read after the motion, so every report has been taken
wait_until "the key after the motion" grep -qx 98 "$log"
send_bytes q
expect_status 0
got=$(grep mouse "$log" | tr '\n' ',')
[ "$got" = "mouse 552 136 1,mouse 632 192 2," ] || fail "X10 readings far out: $got"
expect_terminal_restored "after X10 reports"
pass "X10 reports with bytes past 0x7F land on their cells"

# Positions on a larger terminal, where the screen sits 10 columns in and 2
# rows down: terminal cell (47, 21) is screen cell (37, 19), pixels 288, 144.
start_pane 100 30 xterm-256color "$probe" "$log"
wait_for_text "Key probe ready, with a mouse"
sgr_press 0 47 21
sgr_release 0 47 21
sgr_press 2 11 3
sgr_release 2 11 3
# Motion over the screen (terminal (50, 8) is screen (40, 6)) turns no
# cell to inverse video: the pointer the driver holds is not drawn.
send_bytes $'\e[<35;50;8M'
send_bytes $'\e[<35;50;12M'
send_keys b  # a key read after the motion, so the screen has been painted
wait_until "the key after the motion" grep -qx 98 "$log"
sleep 0.3
screen_sgr | grep -qF $'\e[7m' && fail "a cell is drawn in inverse video after motion"
send_keys q
expect_status 0
got=$(grep mouse "$log" | tr '\n' ',')
[ "$got" = "mouse 288 144 1,mouse 0 0 2," ] || fail "mouse readings: $got"
expect_terminal_restored "after the mouse"
pass "positions translated on a centred screen, no pointer cell drawn"

# Bytes shaped like an SGR report but with more numbers than a report has
# (Alt-[ and then typed, or pasted) are not a report: they are dropped, and
# the game goes on at its prompt. At the welcome screen, where the game
# waits for a letter, the report's final "m" must not pass it either.
start_pane 80 25 xterm-256color
wait_for_text "WELCOME TO PEGWARREN"
send_bytes $'\e[<2;37;;;;;;;;;;;20m'
send_bytes $'\e[<0;1;1;1;1;1;1;1;1;1;1;1;1M'
sleep 0.5  # time to fall over, or to take the "m" as a letter, were it so
has_status && fail "the program ended on a malformed mouse report (status $(cat "$E2E_DIR/status"))"
screen_has "WELCOME TO PEGWARREN" || fail "the welcome screen went away"
send_keys F10
expect_status 0
expect_terminal_restored "after a malformed mouse report"
pass "a report with too many numbers is dropped and the game goes on"
