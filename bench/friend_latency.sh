#!/usr/bin/env bash
# The time from a card typed at one terminal to its showing at the other,
# over a whole seeded game between two tmux panes (tests/e2e/friend_game_test.sh):
# the median and the worst each way, in milliseconds. Each figure includes
# the polling of the pane (5 ms steps) and tmux's own drawing; the host's
# screen shows the guest's card when the game draws it, after any pause of
# the host's own that was running.
#
#   bench/friend_latency.sh build [SEED]
set -euo pipefail
build=$(realpath "${1:?usage: $0 BUILD_DIR [SEED]}")
log=$(mktemp)
trap 'rm -f "$log"' EXIT
E2E_DROP_AT=0 E2E_SEED=${2:-3} E2E_LATENCY_LOG=$log PEGWARREN_JOB_SHELL=$build/tests/pegwarren_job_shell \
  bash "$(dirname "$0")/../tests/e2e/friend_game_test.sh" "$build/pegwarren"
for way in guest-to-host host-to-guest; do
  awk -v way="$way" '$1 == way { print $2 }' "$log" | sort -n |
    awk -v way="$way" '{ a[NR] = $1 } END { if (NR) printf "%s: %d cards, median %d ms, worst %d ms\n", way, NR, a[int((NR + 1) / 2)], a[NR] }'
done
