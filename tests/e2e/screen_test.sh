# The game drawn at the cells it writes, in colour, played from the first
# prompt to the end with the keyboard; the terminal restored afterwards.
source "$(dirname "$0")/lib.sh" "$@"

start_pane 80 25 tmux-256color
wait_for_first_prompt
expect_text_at 7 25 " F1-HELP     F2-REVEAL ON/OFF    F3-SOUND ON/OFF    F10-QUIT "
expect_text_at 2 9 "Cut for dealer"
expect_text_at 2 10 "Lowest card deals"
expect_text_at 64 9 "Score Points"
# The score table's box lines and the title's yellow (xterm-256 entry 227).
expect_text_at 73 10 "┬"
expect_text_at 73 16 "┼"
# (Cell by cell: the blanks before it may have any writing colour.)
for column in 33 41; do
  [ "$(style_at "$column" 1)" = "fg=227 bg=16" ] || fail "the title is not drawn in yellow"
done
pass "first screen drawn"

# Space passes the wait: the cut is shown with its suit signs.
send_keys Space
wait_for_text "My cut"
screen_text | grep -q 'My cut   [A2-9TJQK][♥♦♣♠]' || fail "the cut card has no suit sign"
pass "space passes a wait"

# F3 turns the sound off: a function key reaches the game.
send_keys F3
wait_for_text_at 6 7 "SOUND OFF"
pass "F3 toggles the sound"

# F10 asks to quit. The deal's first wait and the end of the game's wait
# follow; F10 passes each at once, and keys typed ahead are read in order, so
# both can go together. Then comes the question whether to play again, which
# any key but Y refuses.
quit_through_tally "after a game"
wait_for_text "You've won 0 -  I've won 0"
pass "quit, the tally printed and the terminal restored"

# --seed N deals the same cards on every run.
cut_with_seed() {
  start_pane 80 25 tmux-256color "$E2E_BINARY" --seed "$1"
  wait_for_first_prompt
  send_keys Space
  wait_for_text "Your cut"
  screen_text | grep -E -o '(My|Your) cut +..' | tr '\n' ' '
}
first=$(cut_with_seed 42)
second=$(cut_with_seed 42)
[ "$first" = "$second" ] || fail "--seed 42 cut '$first', then '$second'"
pass "--seed repeats the deal ($first)"
