#!/usr/bin/env bash
# Each folder of src/ includes only folders below it in the stack:
#   console < state < record < rules < friend < engine < screen < input < flow < intro
#   < program
# with the settings and the command line, the match runner, the tools, the terminal back end and main on top.
# A folder that is not in the stack fails, and so does an include of a file
# that is not there. The rules, the record and the runner stand on pure
# code (the table for two as well): no file of theirs reaches the console or the Game, through any chain
# of includes. Prints every fault and fails when there is one.
set -euo pipefail
cd "$(dirname "$0")/.."

layers=(console state record rules friend engine screen input flow intro program settings runner tools terminal)
rank() {
  local i
  for i in "${!layers[@]}"; do
    if [ "${layers[$i]}" = "$1" ]; then echo "$i"; return; fi
  done
  echo -1
}

faults=0
fault() {
  echo "$1"
  faults=$((faults + 1))
}

includes() {
  sed -n 's/^#include "\([a-z_]*\/[^"]*\)".*/\1/p' "$1"
}

mapfile -d '' files < <(find src -name '*.h' -print0 -o -name '*.cpp' -print0 -o -name '*.inc' -print0)

for file in "${files[@]}"; do
  folder=$(basename "$(dirname "$file")")
  [ "$folder" = src ] && continue  # main.cpp may include anything
  own=$(rank "$folder")
  if [ "$own" -lt 0 ]; then
    fault "folder not in the stack: $file"
    continue
  fi
  while IFS= read -r target; do
    if [ ! -f "src/$target" ]; then
      fault "include of a file that is not there: $file -> $target"
      continue
    fi
    to=$(rank "${target%%/*}")
    if [ "$to" -gt "$own" ] || [ "$to" -lt 0 ]; then
      fault "upward include: $file -> $target"
    fi
  done < <(includes "$file")
done

# Everything a file reaches through its includes, one path a line.
declare -A reached
reach() {
  local file=$1 target
  [ -n "${reached[$file]+set}" ] && return
  reached[$file]=1
  while IFS= read -r target; do
    [ -f "src/$target" ] && reach "src/$target"
  done < <(includes "$file")
}

for folder in rules record runner friend; do
  for file in src/"$folder"/*; do
    case $file in *.h | *.cpp) ;; *) continue ;; esac
    reached=()
    reach "$file"
    for path in "${!reached[@]}"; do
      case $path in
        src/console/* | src/state/game.h)
          fault "$file reaches $path, which the $folder layer must not" ;;
      esac
    done
  done
done

# The terminal back end stands on the console seam alone.
if grep -rl '#include "\(state\|record\|rules\|engine\|screen\|input\|flow\|intro\|program\)/' src/terminal; then
  fault "the terminal back end includes game code"
fi
echo "layer faults: $faults"
[ "$faults" -eq 0 ]
