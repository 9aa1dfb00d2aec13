# A whole brisk game with NO_COLOR set: not one colour sequence is sent,
# from the first screen to the tally.
E2E_NO_COLOR=1 E2E_GAME_ARGS=--brisk E2E_QUICK=1 exec bash "$(dirname "$0")/whole_game_test.sh" "$@"
