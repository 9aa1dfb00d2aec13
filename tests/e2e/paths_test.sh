# The other ways through the game with the real program: the function keys
# at the deal and discard prompts, another game and the end of the run, and
# a game played with the mouse.
source "$(dirname "$0")/lib.sh" "$@"

# A card as the card table draws it: value letter and suit sign.
card_at() { [[ $(text_at "$1" "$2" 2) =~ ^[A2-9TJQK][♥♦♣♠]$ ]]; }

# --- The function keys, with the keyboard --------------------------------
start_pane 80 25 tmux-256color "$E2E_BINARY" --seed 5
wait_for_first_prompt
send_keys Space
wait_for_text "My cut"
send_keys Space
wait_until "the deal's prompt" screen_has "Your deal"
wait_for_text_at 2 19 "Press space "

# F1 at the deal's prompt: how to enter cards, in the help area.
send_keys F1
wait_for_text_at 2 21 "Enter cards by value first a=ace 2..9 t=ten j=jack q=queen k=king"
expect_text_at 2 22 "then suit h=hearts d=diamonds s=spades c=clubs."
pass "F1 at the deal shows how to enter cards"

# The wait ends as usual and clears the help.
send_keys Space
wait_for_text_at 2 9 "which is the first"
expect_text_at 2 21 "     "
expect_text_at 36 9 "** ** ** **"

# F2 turns the computer's hand and the crib it laid away face up, and back.
send_keys F2
wait_for_text_at 63 7 "REVEAL ON"
wait_until "the computer's cards face up" card_at 36 9
for column in 39 42 45; do card_at $column 9 || fail "the computer's card at column $column is not shown"; done
card_at 36 17 && card_at 39 17 || fail "the crib is not shown face up"
send_keys F2
wait_for_text_at 63 7 "REVEAL OFF"
wait_for_text_at 36 9 "** ** ** **"
expect_text_at 36 17 "** **"
pass "F2 shows the computer's cards and hides them again"

# F3: the sound off.
send_keys F3
wait_for_text_at 6 7 "SOUND OFF"
pass "F3 turns the sound off"

# F4: the whole screen in black and white at once, and back again: the
# status line, the function key line, the card table's labels and a card.
expect_style_at 10 7 "fg=231 bg=127"
send_keys F4
wait_until "the status line in black and white" eval '[ "$(style_at 10 7)" = "fg=16 bg=248" ]'
expect_style_at 10 25 "fg=16 bg=248"
expect_style_at 26 9 "fg=16 bg=248"
expect_style_at 36 19 "fg=16 bg=248"
send_keys F4
wait_until "the status line in colour again" eval '[ "$(style_at 10 7)" = "fg=231 bg=127" ]'
expect_style_at 10 25 "fg=231 bg=127"
expect_style_at 26 9 "fg=231 bg=34"
take_snapshot
snapshot_at 37 19 1
case $REPLY in
  [♥♦]) expect_style_at 36 19 "fg=124 bg=34" ;;
  *) expect_style_at 36 19 "fg=16 bg=34" ;;
esac
expect_text_at 2 9 "which is the first"
pass "F4 switches the whole screen to black and white and back"

# F10 ends the game at once; the end of the game's wait takes one more, and
# then comes the question. "y" starts a new game with its own cut.
send_keys F10
wait_for_text_at 31 7 "About to Quit"
send_keys F10
wait_for_text "If you would like another game"
expect_row 21 " You've won 0 -  I've won 0"
expect_row 22 '  If you would like another game press "Y", if not any other key.'
expect_style_at 2 21 "fg=16 bg=37"
expect_style_at 3 22 "fg=124 bg=37 blink"
pass "no winner after a quit: the tally, and the question blinking in red"
send_bytes y
wait_for_table_prompt
expect_text_at 2 9 "Cut for dealer"
screen_has "another game" && fail "the question is still on the screen"
# The new game keeps the sound as it was left, with reveal off again.
send_keys Space
wait_for_text "My cut"
wait_for_text_at 6 7 "SOUND OFF"
expect_text_at 63 7 "REVEAL OFF"
pass "\"y\" starts a new game with a new cut; the sound stays off"

# The second time a function key refuses: the run ends with status 0.
send_keys F10
wait_for_text_at 31 7 "About to Quit"
send_keys F10 F10
wait_for_text "If you would like another game"
send_keys F5
expect_status 0
expect_terminal_restored "after two games"
wait_for_text "You've won 0 -  I've won 0"
pass "any other key, a function key too, ends the run with status 0"

# --- A game with the mouse (SGR reports) ---------------------------------
# Cells of the person's hand row: slot k at columns 33+3k to 35+3k.
slot_column() { echo $((34 + 3 * $1)); }
right_click_slot() { sgr_click 2 "$(slot_column "$1")" 19; }
left_click() { sgr_click 0 40 12; }

start_pane 80 25 xterm-256color "$E2E_BINARY" --seed 5
wait_for_text "WELCOME TO PEGWARREN"
left_click  # any button at the first wait chooses colour
wait_for_text "Any other letter key to start game"
sgr_click 2 40 12  # the right button starts the game
wait_for_table_prompt
expect_text_at 2 9 "Cut for dealer"
left_click
wait_for_text "My cut"
left_click
wait_until "the deal's prompt" screen_has "Your deal"
left_click
wait_for_text_at 2 9 "which is the first"
pass "the welcome screen and the waits passed with the buttons"

# The discards: a right click on a card lays it away; the hand is redrawn
# with the empty slot first, and a right click there is refused.
first=$(text_at 36 19 2)
right_click_slot 1
wait_for_text_at 2 9 "which is the second"
expect_text_at 36 19 "   "
expect_text_at 36 17 "** ** **"
screen_text | sed -n 19p | grep -qF "$first" && fail "$first is still in the hand"
right_click_slot 1
wait_for_text_at 2 12 "can't it's a blank!"
wait_for_text "try again "
wait_until "the second card asked again" text_at_is 2 12 "                "
expect_text_at 2 9 "which is the second"
right_click_slot 3
wait_for_text_at 2 9 "which card do you"
expect_text_at 36 17 "** ** ** **"
pass "discards picked with the right button; an empty slot refused"

# The play: the "GO" label while a card can be played is refused; a right
# click on a card plays it onto the pile.
sgr_click 2 51 19
wait_for_text "You can go!"
wait_for_text_at 2 9 "which card do you"
pile_before=$(text_at 36 15 24)
card=$(text_at 36 19 2)
right_click_slot 1
wait_until "the card on the pile" eval '[ "$(text_at 36 15 24)" != "$pile_before" ]'
screen_text | sed -n 15p | grep -qF "$card" || fail "$card did not reach the pile"
expect_text_at 36 19 "   "
pass "a card played with the right button ($card); go refused while a card fits"

# Quit at the wait after the card, and refuse another game. That wait and
# the end of the game's wait return at once on F10, without a redraw.
wait_for_text_at 2 19 "Press space "
send_keys F10 F10
wait_for_text "If you would like another game"
send_bytes n
expect_status 0
expect_terminal_restored "after the mouse game"
pass "quit from the play"
