# One whole game against the expert with the real program: the whole-game
# player plays it to 121 and the tally printed at the end names the expert;
# the title row names it from the first deal on.
source "$(dirname "$0")/lib.sh" "$@"
here=$(dirname "$0")

start=$SECONDS
E2E_SEED=5 E2E_GAME_ARGS="--opponent expert" E2E_GAME_TIME=200 \
  bash "$here/whole_game_test.sh" "$E2E_BINARY" || fail "the game against the expert"
pass "a whole game against the expert in $((SECONDS - start)) s"

# The label stands at the right end of the title row from the first deal.
start_pane 80 25 tmux-256color "$E2E_BINARY" --opponent=expert --no-record
pass_welcome
wait_for_text "Cut for dealer"
expect_text_at 64 1 "opponent: expert"
quit_through_tally "after a game left against the expert"
wait_for_text "You've won 0 -  I've won 0 against the expert"
pass "the title row and the tally name the expert"
