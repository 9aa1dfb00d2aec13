#!/usr/bin/env bash
# Presses of space and the wall time of one whole game with the real
# program in tmux, played by the end-to-end test's scripted person with the
# same seed (so the same cards and the same choices), without and with
# --brisk. The person is a quick one: it answers each prompt as soon as it
# shows, and with --brisk it also ends each hold (the last card's point,
# "Now for count up", the first hand, the deal's label, the computer's go)
# with a space as soon as it shows. Target: brisk play takes at most 60% of
# the usual game's wall time a deal. Each game goes to a record in a
# scratch folder.
#
#   bench/brisk_game.sh build/pegwarren [SEED]
set -euo pipefail
here=$(dirname "$0")
binary=${1:?usage: $0 path/to/pegwarren [SEED]}
declare -A per_deal
for args in "" "--brisk"; do
  start=$(date +%s%N)
  line=$(E2E_SEED=${2:-2} E2E_GAME_ARGS=$args E2E_QUICK=1 E2E_GAME_TIME=600 \
    bash "$here/../tests/e2e/whole_game_test.sh" "$binary" | grep -E '^ok: seed')
  ms=$((($(date +%s%N) - start) / 1000000))
  deals=$(sed -n 's/.* in \([0-9]*\) deals$/\1/p' <<<"$line")
  per_deal[${args:-usual}]=$(awk -v ms="$ms" -v d="$deals" 'BEGIN { printf "%.1f", ms / 1000 / d }')
  echo "${args:-usual}: $ms ms, ${per_deal[${args:-usual}]} s a deal; ${line#ok: }"
done
ratio=$(awk -v b="${per_deal[--brisk]}" -v u="${per_deal[usual]}" 'BEGIN { printf "%.0f", 100 * b / u }')
if [ "$ratio" -le 60 ]; then
  echo "ok: brisk play takes $ratio% of the usual wall time a deal (target at most 60%)"
else
  echo "MISSED: brisk play takes $ratio% of the usual wall time a deal (target at most 60%)"
  exit 1
fi
