#!/usr/bin/env bash
# Seconds from a 10,000-byte paste of text at the game's first wait to F10
# being acted on (the person presses it every fifth of a second until the
# quit shows), measured by the end-to-end paste test in an 80x25 tmux pane.
#
#   bench/paste_to_f10.sh build/pegwarren
set -euo pipefail
here=$(dirname "$0")
bash "$here/../tests/e2e/paste_test.sh" "${1:?usage: $0 path/to/pegwarren}" |
  grep -E '^a 10,000-byte paste'
