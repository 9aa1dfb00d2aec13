# Keys for terminals that keep F1 or F10 for themselves, with the real
# program: Escape then a digit (sent apart, and as Alt with the digit) as a
# function key, ? as F1, a lone Escape, and Escape with a key after it.
source "$(dirname "$0")/lib.sh" "$@"

help_shown() { text_at_is 2 21 "Enter cards by value first"; }
help_cleared() { text_at_is 2 21 "                          "; }

start_pane 80 25 tmux-256color "$E2E_BINARY" --seed 5
wait_for_first_prompt

# Alt-1: Escape and 1 in one write.
send_keys M-1
wait_until "help after Alt-1" help_shown
pass "Alt-1 is F1"

# Escape, then 3 a moment later.
send_keys Escape
sleep 0.3
send_bytes 3
wait_for_text_at 6 7 "SOUND OFF"
pass "Escape then 3 is F3"

# The wait goes on as usual; its end clears the help.
send_keys Space
wait_for_text "My cut"
wait_until "the help cleared" help_cleared
send_bytes '?'
wait_until "help after ?" help_shown
pass "? is F1"

# A lone Escape: nothing happens, and the wait still ends with a space.
send_keys Escape
sleep 1.5
screen_has "My cut" || fail "a lone Escape moved the game on"
expect_text_at 6 7 "SOUND OFF"
send_keys Space
wait_until "the deal's prompt" screen_has "deal"
wait_for_text_at 2 19 "Press space "
pass "a lone Escape is an ordinary key"

# Escape with a space right after it: the space is still read, and moves on.
send_keys Escape Space
wait_for_text_at 2 9 "which is the first"
pass "the key after an Escape is read"

# Escape and 0: F10.
send_keys Escape
send_bytes 0
wait_for_text "About to Quit"
pass "Escape then 0 is F10"
# The waits left pass on F10, and a function key refuses another game.
send_keys F10 F10 F10
expect_status 0
expect_terminal_restored "Escape and digits"
