# Terminals of other sizes: an 80x24 one shows the whole screen but its
# row 24 (which the game only clears), a larger one shows it centred, and a
# smaller one says what it needs and holds the game until it gets it.
source "$(dirname "$0")/lib.sh" "$@"

# 80x24: rows 1-23 in place, the function key line (row 25) on the last row.
start_pane 80 24 tmux-256color
wait_for_first_prompt
expect_text_at 2 9 "Cut for dealer"
expect_text_at 7 24 " F1-HELP     F2-REVEAL ON/OFF    F3-SOUND ON/OFF    F10-QUIT "
pass "80x24 shows rows 1-23 and 25"

# Growing the window shows the screen centred; shrinking it back redraws.
resize_pane 100 30
wait_for_text_at 43 3 "Pegwarren "
expect_text_at 12 21 "Press space "
expect_text_at 17 27 " F1-HELP "
resize_pane 80 25
wait_for_text_at 33 1 "Pegwarren "
expect_text_at 7 25 " F1-HELP "
pass "a larger terminal shows the screen centred"

# Too small from the start: the message, and the game held. Keys typed
# meanwhile (the welcome screen's two answers and a space) wait, and are
# taken in order once the screen can be shown.
start_pane 80 23 tmux-256color
wait_for_text "Pegwarren needs a terminal of at least 80x24; this one is 80x23."
send_bytes cx
send_keys Space
sleep 0.7  # longer than the game's pause after a space, were it taken now
screen_has "Pegwarren needs a terminal" || fail "the message went while still too small"
resize_pane 80 25
wait_for_text "My cut"
expect_text_at 33 1 "Pegwarren "
pass "too small: message, then the game after resizing, with the key kept"

# Shrinking mid-game and growing again.
resize_pane 70 20
wait_for_text "this one is 70x20."
resize_pane 80 25
wait_for_text "My cut"
expect_text_at 7 25 " F1-HELP "
send_keys Space
wait_for_text "deal"
pass "shrinking mid-game shows the message, growing redraws the game"

# However small the terminal, the message fits it, broken between words,
# and shows the size needed: the long form where it fits, a shorter one
# where it does not, down to 5x1; below that the size broken over rows.
joined_rows() { screen_text | sed 's/ *$//' | grep -v '^$' | paste -sd' '; }
longest_row() { screen_text | awk '{ sub(/ +$/, ""); if (length > n) n = length } END { print n + 0 }'; }
check_message() {
  local columns=$1 lines=$2 want=$3
  resize_pane "$columns" "$lines"
  wait_until "the message at ${columns}x$lines" eval '[ "$(joined_rows)" = "$want" ]'
  [ "$(longest_row)" -le "$columns" ] || fail "${columns}x$lines: a row is wider than the terminal"
  pass "${columns}x$lines: $want"
}
start_pane 80 23 tmux-256color
wait_for_text "Pegwarren needs a terminal"
check_message 63 1 "Pegwarren needs a terminal of at least 80x24; this one is 63x1."
check_message 62 1 "Pegwarren needs at least 80x24; this is 62x1."
check_message 40 1 "Needs at least 80x24; this is 40x1."
check_message 39 1 "Needs at least 80x24; this is 39x1."
check_message 30 3 "Pegwarren needs a terminal of at least 80x24; this one is 30x3."
check_message 20 3 "Pegwarren needs at least 80x24; this is 20x3."
check_message 12 1 "Needs 80x24"
check_message 5 1 "80x24"
# Narrower, the size broken over rows, or nothing rather than a part of it.
check_message 3 2 "80 x24"
check_message 2 3 "80 x 24"
check_message 4 1 ""
resize_pane 80 25
wait_for_text "WELCOME TO PEGWARREN"
pass "grown again, the game shows"
