#!/usr/bin/env bash
# Peak resident memory (VmHWM) of the game over one whole game, against
# each opponent, played by the end-to-end test's scripted person in an
# 80x25 tmux pane (TERM as E2E_TERM, tmux-256color by default).
#
#   bench/peak_memory.sh build/pegwarren
set -euo pipefail
here=$(dirname "$0")
binary=${1:?usage: $0 path/to/pegwarren}
for opponent in classic expert; do
  printf '%s: ' "$opponent"
  E2E_PEAK_MEMORY=1 E2E_GAME_ARGS="--brisk --opponent $opponent" \
    bash "$here/../tests/e2e/whole_game_test.sh" "$binary" | grep -E '^peak resident'
done
