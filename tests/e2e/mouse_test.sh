# The mouse, where the terminal reports one: a left click passes a "Press
# space " wait, whichever protocol the terminal uses; positions are the
# driver's 8x8 pixel cells of the screen, wherever the screen sits; the
# pointer follows the mouse in inverse video.
source "$(dirname "$0")/lib.sh" "$@"

sgr_press() { send_bytes $'\e[<'"$1;$2;$3M"; }    # button, column, row (1-based)
sgr_release() { send_bytes $'\e[<'"$1;$2;$3m"; }
x10_click() {                                       # left press and release
  send_bytes $'\e[M'" $(printf "\\x$(printf %x $((32 + $1)))\\x$(printf %x $((32 + $2)))")"
  send_bytes $'\e[M'"#$(printf "\\x$(printf %x $((32 + $1)))\\x$(printf %x $((32 + $2)))")"
}
# x10_report BUTTON COLUMN ROW (1-based): one X10 report, its bytes sent as
# they are (past column 95 they are bytes of 0x80 and more, which send-keys
# would take for characters); BUTTON holds the flags, 3 is a release.
x10_report() {
  printf '\e[M%b' "$(printf '\\x%x\\x%x\\x%x' $((32 + $1)) $((32 + $2)) $((32 + $3)))" \
    >"$E2E_DIR/report"
  tmuxc load-buffer -b report "$E2E_DIR/report"
  tmuxc paste-buffer -r -d -b report -t g
}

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
pointer_on_row() { tmuxc capture-pane -p -e -t g | sed -n "$1p" | grep -qF $'\e[7m'; }
wait_until "the pointer on row 10" pointer_on_row 10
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
# Motion alone moves the pointer: terminal (50, 8) is screen (40, 6).
send_bytes $'\e[<35;50;8M'
pointer_on_row() { tmuxc capture-pane -p -e -t g | sed -n "$1p" | grep -qF $'\e[7m'; }
wait_until "the pointer on row 8" pointer_on_row 8
send_bytes $'\e[<35;50;12M'
wait_until "the pointer on row 12" pointer_on_row 12
pointer_on_row 8 && fail "the pointer's old cell is still inverted"
send_keys q
expect_status 0
got=$(grep mouse "$log" | tr '\n' ',')
[ "$got" = "mouse 288 144 1,mouse 0 0 2," ] || fail "mouse readings: $got"
expect_terminal_restored "after the mouse"
pass "positions translated on a centred screen, pointer follows motion"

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
