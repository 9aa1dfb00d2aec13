#!/usr/bin/env bash
# Presses of space a deal over 20 seeded whole games (seeds 1 to 20), with
# and without --brisk, played by the tests' scripted person on the scripted
# console; the target is at most 6 a deal in brisk play.
#
#   bench/brisk_presses.sh build [GAMES]
set -euo pipefail
build=${1:?usage: $0 BUILD_DIR [GAMES]}
out=$("$build/bench/space_presses" "${2:-20}")
echo "$out"
brisk=$(sed -n 's/^brisk: .*: \([0-9.]*\) a deal$/\1/p' <<<"$out")
if awk -v v="$brisk" 'BEGIN { exit !(v <= 6) }'; then
  echo "ok: $brisk presses of space a deal in brisk play (target at most 6)"
else
  echo "MISSED: $brisk presses of space a deal in brisk play (target at most 6)"
  exit 1
fi
