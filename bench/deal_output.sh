#!/usr/bin/env bash
# Bytes the game sends to the terminal for one whole deal (cards dealt,
# discards, the play and the count-up), played by the end-to-end test's
# scripted person in an 80x25 tmux pane.
#
#   bench/deal_output.sh build/pegwarren
set -euo pipefail
here=$(dirname "$0")
E2E_DEAL_BYTES=1 bash "$here/../tests/e2e/whole_game_test.sh" "${1:?usage: $0 path/to/pegwarren}" |
  grep -E '^bytes sent'
