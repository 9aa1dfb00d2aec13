# The welcome screen, the rules page and the layout tour of the real
# program, row by row and in their colours, up to the first prompt of the
# game; and the same screens on a terminal without a mouse.
source "$(dirname "$0")/lib.sh" "$@"

# Colours as the back end sends them on a 256-colour terminal (the nearest
# xterm-256 entries to the PC palette).
white=231 green=34 magenta=127 yellow=227 black=16

# The first screen: the title and the choice of display, nothing below yet.
start_pane 80 25 tmux-256color "$E2E_BINARY" --seed 5
wait_for_text "WELCOME TO PEGWARREN"
expect_row 1 "                         WELCOME TO PEGWARREN"
expect_row 3 ""
expect_row 4 '             If you have a black and white monitor press "A"'
expect_row 5 '             If you have a colour monitor press "C"'
expect_row 6 "             If your monitor supports a grey scale try it with"
expect_row 7 "             colour and see if it is satisfactory"
for row in 8 9 12 14 17 20; do expect_row $row ""; done
expect_style_at 26 1 "fg=$white bg=$black"
expect_style_at 14 4 "fg=$white bg=$black"
pass "the display choice"

# A space is no answer; "c" chooses colour and shows the rest.
send_keys Space
sleep 0.7  # longer than the pause after an answer, were it taken
expect_row 9 ""
send_bytes c
wait_for_text "F1 Offers help"
# Rows 9 and 10 end in a blank that tmux does not keep.
expect_row 9 "             F1 Offers help"
expect_row 10 "             F2 toggles reveal on and off   -  let's you cheat!"
expect_row 11 "             F3 toggles sounds on and off"
expect_row 12 "             F10 Quit game - may need more than one press."
expect_row 13 ""
expect_row 14 '              Press "S" if you would you like to read the rules.'
expect_row 15 "                           Any other letter key to start game"
expect_row 16 "              or press left hand mouse button to read rules,"
expect_row 17 "                 press right hand button to start game."
expect_row 18 ""
expect_row 19 "            The right hand mouse button is used to select cards."
expect_row 20 "            The left hand mouse button to progress the game."
for row in 9 12; do expect_style_at 14 $row "fg=$white bg=$black"; done
for row in 14 15 16 17; do expect_style_at 30 $row "fg=$green bg=$black"; done
for row in 19 20; do expect_style_at 14 $row "fg=$magenta bg=$black"; done
pass "colour chosen: function keys white, the rules offer green, the buttons magenta"

# "s" asks for the rules: a yellow title, green rules, the prompt with the
# buttons since the terminal reports a mouse.
send_bytes s
wait_for_text "PRESS A LETTER KEY"
expect_row 1 "                            PEGWARREN"
expect_row 2 "A game is 121 up. Cut pack for dealer, ace counts low, lowest card takes the"
expect_row 6 'then the dealer scores "2 for his heels." Play now begins.'
expect_row 12 "The 3 cards make 3 different pairs A-B,B-C,A-C. 4 cards score 12."
expect_row 16 'If a card is played which makes the pipcount 15 then score "fifteen 2"'
expect_row 22 "for his knob. If this sounds like gibberish buy a book of card games!"
expect_row 23 "                    PRESS A LETTER KEY OR A BUTTON"
expect_style_at 29 1 "fg=$yellow bg=$black"
for row in 2 3 9 16 22; do expect_style_at 1 $row "fg=$green bg=$black"; done
expect_style_at 21 23 "fg=$green bg=$black"
pass "the rules page, yellow and green"

# Any letter ends the rules; the tour labels every region at once.
send_bytes x
wait_for_text "This area is used for"
expect_text_at 2 9 "This area is used for"
expect_text_at 2 16 "tell you what is on"
expect_text_at 40 14 "This is the"
expect_text_at 40 16 "card table"
expect_text_at 64 14 "scores are"
expect_text_at 63 16 " shown here"
expect_text_at 2 7 "STATUS LINE   The accumulating scores are shown on the peg board above"
expect_text_at 2 21 "Help messages appear here"
expect_text_at 2 22 "Reveal is turned OFF after every game."
expect_text_at 33 1 "Pegwarren "
expect_text_at 7 25 " F1-HELP     F2-REVEAL ON/OFF    F3-SOUND ON/OFF    F10-QUIT "
wait_for_text_at 2 19 "Press space "
expect_text_at 2 17 "Press left mouse"
pass "the layout tour"

# Space ends the tour; the game begins with its cut.
send_keys Space
wait_for_text_at 2 9 "Cut for dealer"
expect_text_at 2 10 "Lowest card deals"
wait_for_text_at 2 19 "Press space "
screen_has "This is the" && fail "the tour's text is still on the screen"
screen_has "Help messages appear here" && fail "the tour's help text is still on the screen"
pass "the tour gives way to the cut"

# Black and white on xterm (SGR mouse reports): the same rows, every line
# white, the rules page too; a button ends the rules page.
start_pane 80 25 xterm-256color
wait_for_text "WELCOME TO PEGWARREN"
send_bytes A
wait_for_text "Any other letter key to start game"
expect_row 16 "              or press left hand mouse button to read rules,"
expect_row 17 "                 press right hand button to start game."
expect_row 19 "            The right hand mouse button is used to select cards."
expect_row 20 "            The left hand mouse button to progress the game."
for row in 9 14 16 19; do expect_style_at 16 $row "fg=$white bg=$black"; done
send_bytes s
wait_for_text "PRESS A LETTER KEY OR A BUTTON"
for row in 1 2 12 23; do expect_style_at 30 $row "fg=$white bg=$black"; done
sgr_click 2 40 12
wait_for_text "This area is used for"
pass "black and white: every line white; a button ends the rules"

# The buttons as answers: any button chooses colour at the first wait; at
# the second the left one asks for the rules, the right one starts the game.
start_pane 80 25 xterm-256color
wait_for_text "WELCOME TO PEGWARREN"
sgr_click 0 40 12
wait_for_text "Any other letter key to start game"
expect_style_at 30 14 "fg=$green bg=$black"
sgr_click 0 40 12
wait_for_text "PRESS A LETTER KEY OR A BUTTON"
start_pane 80 25 xterm-256color
wait_for_text "WELCOME TO PEGWARREN"
sgr_click 2 40 12
wait_for_text "Any other letter key to start game"
sgr_click 2 40 12
wait_for_text_at 2 9 "Cut for dealer"
screen_has "This area is used for" && fail "the right button showed the tour"
pass "the left button reads the rules, the right one starts the game"

# No mouse (vt100): rows 16 to 20 stay empty and the rules prompt names no
# button.
start_pane 80 25 vt100
wait_for_text "WELCOME TO PEGWARREN"
send_bytes c
wait_for_text "Any other letter key to start game"
for row in 16 17 18 19 20; do expect_row $row ""; done
send_bytes S
wait_for_text "PRESS A LETTER KEY"
expect_row 23 "                    PRESS A LETTER KEY"
send_bytes q
wait_for_text "This area is used for"
wait_for_text_at 2 19 "Press space "
expect_text_at 2 17 "                "
pass "without a mouse: no mouse lines, no button in the prompt"
