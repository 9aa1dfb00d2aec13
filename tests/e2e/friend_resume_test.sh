# The host of a friend's game stopped in the middle of the play, by a closed
# terminal's SIGHUP (E2E_KILL_SIGNAL for another), and started again: the
# game goes on from the same choice to the same end as the game played
# without the stop (seed 3, both sides playing the first card that fits).
export E2E_KILL_HOST_AT=${E2E_KILL_HOST_AT:-10}
export E2E_EXPECT_SCORES=${E2E_EXPECT_SCORES:-121 111}
source "$(dirname "$0")/friend_game_test.sh" "$@"
