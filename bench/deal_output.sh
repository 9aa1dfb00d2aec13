#!/usr/bin/env bash
# Bytes the game sends to the terminal for one whole deal (cards dealt,
# discards, the play and the count-up), played by the end-to-end test's
# scripted person in an 80x25 tmux pane: the first whole deal, then the
# median over every whole deal of the game (the first deal is one of them;
# the game's last deal, cut short by the win, is not).
#
#   bench/deal_output.sh build/pegwarren
#   E2E_TERM=xterm bench/deal_output.sh build/pegwarren
#
# E2E_DEAL_LOGS names a folder to keep each deal's bytes in (deal-1, ...).
set -euo pipefail
here=$(dirname "$0")
figures=$(E2E_DEAL_BYTES=1 bash "$here/../tests/e2e/whole_game_test.sh" \
  "${1:?usage: $0 path/to/pegwarren}" | grep -E '^bytes sent')
grep -E '^bytes sent for one whole deal' <<<"$figures"
grep -oE '[0-9]+$' <<<"$figures" | sort -n | awk '
  { v[NR] = $1 }
  END {
    if (NR == 0) exit 1
    m = NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2
    printf "median over %d whole deals: %d (least %d, most %d)\n", NR, m, v[1], v[NR]
  }'
