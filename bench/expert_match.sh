#!/usr/bin/env bash
# The expert against the classic and the random player, and the classic
# against the random player, over 20,000 games each, with the targets: the
# expert wins at least 63% against the classic and 99% against the random
# player, and 20,000 games of expert against classic take under 60 seconds.
#
#   bench/expert_match.sh build/pegwarren-match [threads]
set -euo pipefail
match=${1:?usage: $0 path/to/pegwarren-match [threads]}
threads=${2:-$(nproc)}
status=0

run() {  # a b games -> the figures, and the win share in $share, the time in $rate
  local out
  out=$("$match" "$1" "$2" --games "$3" --seed 1 --threads "$threads")
  echo "$ $match $1 $2 --games $3 --seed 1 --threads $threads"
  echo "$out"
  share=$(sed -n '1s/^[a-z]* wins \([0-9.]*\)%.*/\1/p' <<<"$out")
  rate=$(sed -n 's/^games per second: //p' <<<"$out")
}

check() {  # what value target
  if awk -v v="$2" -v t="$3" 'BEGIN { exit !(v >= t) }'; then
    echo "ok: $1 $2 (target $3)"
  else
    echo "MISSED: $1 $2 (target $3)"
    status=1
  fi
}

run expert classic 20000
check "expert wins % against classic" "$share" 63
seconds=$(awk -v r="$rate" 'BEGIN { printf "%.1f", 20000 / r }')
echo "20000 games in $seconds s on $threads threads"
check "seconds to spare under 60" "$(awk -v s="$seconds" 'BEGIN { print 60 - s }')" 0
run expert random 20000
check "expert wins % against random" "$share" 99
run classic random 20000
exit $status
