#!/usr/bin/env bash
# The order of the file operations of a whole game kept and recorded, from
# strace: every rename of game.new over the kept game follows a sync of
# game.new; the kept game is removed, and its folder synced, before the
# record's entry is written. Skips (77) where strace cannot trace.
#
#   tests/program/file_order_check.sh build/tests/pegwarren_tests
set -euo pipefail
tests=${1:?usage: $0 path/to/pegwarren_tests}
command -v strace >/dev/null || { echo "no strace: skipped"; exit 77; }
work=$(mktemp -d "${TMPDIR:-/tmp}/pegwarren-order.XXXXXX")
trap 'rm -rf "$work"' EXIT
strace -f -y -o "$work/trace" -e trace=openat,fsync,fdatasync,rename,renameat,renameat2,unlink,unlinkat,write \
  true 2>/dev/null || { echo "strace cannot trace here: skipped"; exit 77; }
mkdir "$work/files"
# LeakSanitizer cannot run under a tracer; the other sanitizers can.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
PEGWARREN_FILE_ORDER_DIR="$work/files" strace -f -y -o "$work/trace" \
  -e trace=openat,fsync,fdatasync,rename,renameat,renameat2,unlink,unlinkat,write \
  "$tests" --gtest_filter=FileOrder.AWholeGameIsKeptThenCountedInTheRecord >"$work/out" 2>&1 ||
  { cat "$work/out"; echo "FAIL: the game itself failed"; exit 1; }

folder="$work/files/pegwarren"
awk -v kept="$folder/game" -v folder="$folder" -v record="$folder/record" '
  function fail(why) { print "FAIL: " why; failed = 1; exit 1 }
  # A sync of the new file, by the descriptor strace shows with its path.
  index($0, "fsync(") && index($0, "<" kept ".new>") { synced = 1 }
  (index($0, "rename(") || index($0, "renameat")) && index($0, "\"" kept ".new\"") {
    if (!synced) fail("game.new renamed over the kept game before it was synced: " $0)
    synced = 0; renames++
  }
  index($0, "unlink") && index($0, "\"" kept "\"") && / = 0$/ { removed = NR }
  removed && index($0, "fsync(") && index($0, "<" folder ">") { folderSynced = 1 }
  index($0, "write(") && index($0, "<" record ">") {
    if (!removed) fail("the record entry written while the kept game was still there")
    if (!folderSynced) fail("the record entry written before the kept game'"'"'s removal was synced")
    entries++
  }
  END {
    if (failed) exit 1
    if (renames < 10) { print "FAIL: only " renames " writes of the kept game seen"; exit 1 }
    if (entries < 1) { print "FAIL: no write of the record seen"; exit 1 }
    print "ok: " renames " writes of the kept game, each synced before its rename; removed before the record entry"
  }' "$work/trace"
