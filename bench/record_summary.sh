#!/usr/bin/env bash
# The time `pegwarren --record` takes to sum up a record of 100,000 games
# (set GAMES for another size): the record is written in a scratch data
# folder, the summary is printed once, then timed over five runs.
#
#   bench/record_summary.sh build/pegwarren
set -euo pipefail
binary=$(realpath "${1:?usage: $0 path/to/pegwarren}")
games=${GAMES:-100000}
data=$(mktemp -d "${TMPDIR:-/tmp}/pegwarren-bench.XXXXXX")
trap 'rm -rf "$data"' EXIT
mkdir -p "$data/pegwarren"

# Games of every kind the summary tells apart: two opponents, both
# winners, skunks, one damaged line in a thousand, and one game in ten
# against one of three friends (names with a blank and a sign written
# %20 and %3D).
awk -v games="$games" 'BEGIN {
  srand(1);
  for (i = 0; i < games; i++) {
    if (i % 1000 == 999) { print "game at=2026-12-22T10:45:46+0100 opponent=classic winner=pe"; continue }
    if (i % 10 == 7) {
      printf "game at=2026-12-22T10:45:46+0100 opponent=person:%s winner=%s score=%s deals=9 play=30:31 hands=60:50 cribs=20:21 heels=0:2 best-hand=16:14 best-crib=12:8\n",
        (i % 3 == 0 ? "Ann" : i % 3 == 1 ? "Ann%20Lee" : "Bo%3D1"), (int(i / 10) % 3 == 0 ? "opponent" : "person"),
        (int(i / 10) % 3 == 0 ? "99:121" : "121:99");
      continue
    }
    person = i % 3 != 0;
    loser = 60 + int(rand() * 60);
    deals = 7 + int(rand() * 6);
    printf "game at=2026-%02d-%02dT%02d:%02d:%02d+0100 opponent=%s winner=%s score=%d:%d deals=%d play=%d:%d hands=%d:%d cribs=%d:%d heels=%d:%d best-hand=%d:%d best-crib=%d:%d\n",
      1 + i % 12, 1 + i % 28, i % 24, i % 60, i % 60, (i % 5 == 0 ? "expert" : "classic"),
      (person ? "person" : "computer"), (person ? 121 : loser), (person ? loser : 121), deals,
      20 + i % 20, 20 + i % 19, 50 + i % 30, 50 + i % 29, 15 + i % 10, 15 + i % 11, i % 2 * 2, 0,
      8 + i % 21, 8 + i % 20, 4 + i % 25, 4 + i % 24
  }
}' >"$data/pegwarren/record"
echo "a record of $games games, $(wc -c <"$data/pegwarren/record") bytes"
XDG_DATA_HOME="$data" "$binary" --record
for run in 1 2 3 4 5; do
  start=$(date +%s%N)
  XDG_DATA_HOME="$data" "$binary" --record >/dev/null
  echo "run $run: $((($(date +%s%N) - start) / 1000000)) ms"
done
