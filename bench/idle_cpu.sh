#!/usr/bin/env bash
# Idle CPU and peak memory of the game waiting at a "Press space " prompt.
#
#   bench/idle_cpu.sh build/pegwarren [SECONDS]
#
# Runs the program in a detached 80x25 tmux pane, waits for its first
# prompt, and reads its CPU time (utime + stime from /proc/PID/stat) and its
# wake-ups (the context switches of all its threads, from
# /proc/PID/task/*/status: each time it gave up the processor to sleep and
# was woken again counts one) before and after SECONDS (10 by default) of
# nobody touching anything, and its peak resident set (VmHWM).
set -euo pipefail
binary=$(realpath "${1:?usage: $0 path/to/pegwarren [seconds]}")
seconds=${2:-10}
socket="pegwarren-idle-$$"
# A folder of its own for the kept game, the settings and the record: the
# game is left waiting, so it keeps a game, which must neither come from nor
# go to the user's own.
home=$(mktemp -d "${TMPDIR:-/tmp}/pegwarren-idle.XXXXXX")
trap 'tmux -L "$socket" kill-server 2>/dev/null || true; rm -rf "$home"' EXIT

tmux -L "$socket" -f /dev/null new-session -d -s g -x 80 -y 25 \
  "env TERM=xterm-256color LANG=C.UTF-8 XDG_STATE_HOME=$home/state XDG_CONFIG_HOME=$home/config XDG_DATA_HOME=$home/data $binary"
wait_for() {
  for _ in $(seq 200); do
    tmux -L "$socket" capture-pane -p -t g | grep -qF "$1" && return 0
    sleep 0.05
  done
  echo "timed out waiting for '$1'" >&2
  exit 1
}
# Past the welcome screen (colour, no rules) to the cut's first pause.
wait_for "WELCOME TO PEGWARREN"
tmux -L "$socket" send-keys -t g -l c
wait_for "Any other letter key"
tmux -L "$socket" send-keys -t g -l x
wait_for "Press space "
pid=$(tmux -L "$socket" display -p -t g '#{pane_pid}')
ticks() { awk '{print $14 + $15}' "/proc/$pid/stat"; }
switches() {
  cat /proc/"$pid"/task/*/status | awk '/^(non)?voluntary_ctxt_switches/ { n += $2 } END { print n }'
}
hz=$(getconf CLK_TCK)
measure() {
  local before after woken slept
  before=$(ticks)
  woken=$(switches)
  sleep "$seconds"
  after=$(ticks)
  slept=$(switches)
  awk -v t=$((after - before)) -v hz="$hz" -v s="$seconds" -v w="$1" \
    'BEGIN { printf "idle CPU over %d s at %s: %d ticks = %.3f%% of a core\n", s, w, t, 100 * t / hz / s }'
  echo "wake-ups over $seconds s at $1: $((slept - woken))"
}
measure 'a "Press space " pause'
# On to the first card prompt of the deal (a card dialogue's wait).
for _ in 1 2 3; do
  tmux -L "$socket" send-keys -t g Space
  sleep 0.8
done
wait_for "which is the first"
measure "the discard prompt"
grep -E 'VmHWM' "/proc/$pid/status" | awk '{ printf "peak resident set (VmHWM): %s %s\n", $2, $3 }'
