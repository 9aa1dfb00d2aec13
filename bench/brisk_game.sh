#!/usr/bin/env bash
# Presses of space and the wall time of one whole game with the real
# program in tmux, played by the end-to-end test's scripted person with the
# same seed (so the same cards and the same choices), without and with
# --brisk. Each game goes to a record in a scratch folder.
#
#   bench/brisk_game.sh build/pegwarren [SEED]
set -euo pipefail
here=$(dirname "$0")
binary=${1:?usage: $0 path/to/pegwarren [SEED]}
for args in "" "--brisk"; do
  start=$(date +%s%N)
  line=$(E2E_SEED=${2:-2} E2E_GAME_ARGS=$args bash "$here/../tests/e2e/whole_game_test.sh" "$binary" |
    grep -E '^ok: seed')
  echo "${args:-usual}: $((($(date +%s%N) - start) / 1000000)) ms; ${line#ok: }"
done
