#!/usr/bin/env bash
# Approves reviewed golden screens: moves NAME.received.txt and
# NAME.received.colours over NAME.txt and NAME.colours under tests/golden.
# With no names, every received screen; with names, only those. Says which
# it moved; a named screen that has nothing received is an error.
set -euo pipefail
golden="$(cd "$(dirname "$0")" && pwd)/golden"

names=("$@")
if [ "${#names[@]}" -eq 0 ]; then
  shopt -s nullglob
  for file in "$golden"/*.received.txt "$golden"/*.received.colours; do
    name=$(basename "$file")
    names+=("${name%%.received.*}")
  done
  mapfile -t names < <(printf '%s\n' "${names[@]}" | sort -u | sed '/^$/d')
fi
if [ "${#names[@]}" -eq 0 ]; then
  echo "no received screens to approve"
  exit 0
fi

status=0
for name in "${names[@]}"; do
  name=$(basename "$name")
  name=${name%%.*}
  moved=0
  for kind in txt colours; do
    if [ -f "$golden/$name.received.$kind" ]; then
      mv -f "$golden/$name.received.$kind" "$golden/$name.$kind"
      moved=1
    fi
  done
  if [ "$moved" -eq 1 ]; then
    echo "approved $name"
  else
    echo "nothing received for $name" >&2
    status=1
  fi
done
exit "$status"
