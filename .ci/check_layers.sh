#!/usr/bin/env bash
# Each folder of src/ includes only folders below it in the stack:
#   console < state < record < rules < screen < input < flow < intro < program
# with the settings and the command line, the match runner, the tools, the
# terminal back end and main on top.
# Prints every include that runs upward and fails when there is one.
set -euo pipefail
cd "$(dirname "$0")/.."

layers=(console state record rules screen input flow intro program settings runner tools terminal)
rank() {
  local i
  for i in "${!layers[@]}"; do
    if [ "${layers[$i]}" = "$1" ]; then echo "$i"; return; fi
  done
  echo -1
}

upward=0
while IFS= read -r -d '' file; do
  folder=$(basename "$(dirname "$file")")
  [ "$folder" = src ] && continue  # main.cpp may include anything
  own=$(rank "$folder")
  while IFS= read -r target; do
    to=$(rank "${target%%/*}")
    if [ "$to" -gt "$own" ]; then
      echo "upward include: $file -> $target"
      upward=$((upward + 1))
    fi
  done < <(sed -n 's/^#include "\([a-z_]*\/[^"]*\)".*/\1/p' "$file")
done < <(find src -name '*.h' -print0 -o -name '*.cpp' -print0)

# The terminal back end stands on the console seam alone.
if grep -rl '#include "\(state\|record\|rules\|screen\|input\|flow\|intro\|program\)/' src/terminal; then
  echo "the terminal back end includes game code"
  upward=$((upward + 1))
fi
# The record of games stands on the state's types and the standard library.
if grep -rl '#include "console/' src/record; then
  echo "the record includes the console"
  upward=$((upward + 1))
fi
echo "upward includes: $upward"
[ "$upward" -eq 0 ]
