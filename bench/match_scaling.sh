#!/usr/bin/env bash
# pegwarren-match's memory and its speed-up on more threads.
#
#   bench/match_scaling.sh build/pegwarren-match [MAX_THREADS] [RUNS]
#
# Memory: the peak resident set (VmHWM, by /usr/bin/time's %M) of matches of
# 20,000 and of 200,000 quick games (random against classic), which must
# come out the same: the runner keeps running totals, not the games.
#
# Speed-up: the same expert-against-classic match (the expert's search is
# the work a long match spends its time on) on 1, 2, 4, ... threads up to
# MAX_THREADS (by default the cores no other process is using, from the load
# average when the script starts). Other work on a shared machine only ever
# slows a run down, so each thread count is run RUNS times (3 by default)
# and its fastest wall time taken; the CPU time per game (user + system)
# says besides whether the threads slow each other down, whatever the load.
set -euo pipefail
binary=$(realpath "${1:?usage: $0 path/to/pegwarren-match [max-threads] [runs]}")
cores=$(nproc)
load=$(awk '{ printf "%d", $1 + 0.999 }' /proc/loadavg)
free=$((cores - load))
[ "$free" -ge 1 ] || free=1
max=${2:-$free}
runs=${3:-3}
games=96

for g in 20000 200000; do
  /usr/bin/time -f "%M" -o /tmp/pegwarren-match-rss.$$ "$binary" random classic --games "$g" --threads 2 >/dev/null
  echo "peak resident set, $g games: $(cat /tmp/pegwarren-match-rss.$$) kB"
done
rm -f /tmp/pegwarren-match-rss.$$

echo "cores: $cores, load average: $(cut -d' ' -f1 /proc/loadavg), threads up to $max"
one=""
threads=1
while [ "$threads" -le "$max" ]; do
  best="" cpu=""
  for _ in $(seq "$runs"); do
    out=$(/usr/bin/time -f "%e %U %S" "$binary" expert classic --games "$games" --seed 5 --threads "$threads" 2>&1 >/dev/null)
    read -r wall user sys <<<"$out"
    if [ -z "$best" ] || awk -v a="$wall" -v b="$best" 'BEGIN { exit !(a < b) }'; then
      best=$wall cpu=$(awk -v u="$user" -v s="$sys" -v g="$games" 'BEGIN { printf "%.1f", 1000 * (u + s) / g }')
    fi
  done
  [ -n "$one" ] || one=$best
  awk -v t="$threads" -v w="$best" -v one="$one" -v c="$cpu" 'BEGIN {
    s = one / w
    printf "threads %2d: best wall %.2f s, speed-up %.2f, per thread %.2f, CPU %s ms a game\n", t, w, s, s / t, c
  }'
  if [ "$threads" -lt "$max" ] && [ $((threads * 2)) -gt "$max" ]; then
    threads=$max
  else
    threads=$((threads * 2))
  fi
done
