#!/usr/bin/env bash
# Idle CPU and peak memory of the game waiting at a "Press space " prompt.
#
#   bench/idle_cpu.sh build/pegwarren [SECONDS]
#
# Runs the program in a detached 80x25 tmux pane, waits for its first
# prompt, and reads its CPU time (utime + stime from /proc/PID/stat) before
# and after SECONDS (10 by default) of nobody touching anything, and its peak
# resident set (VmHWM).
set -euo pipefail
binary=$(realpath "${1:?usage: $0 path/to/pegwarren [seconds]}")
seconds=${2:-10}
socket="pegwarren-idle-$$"
trap 'tmux -L "$socket" kill-server 2>/dev/null || true' EXIT

tmux -L "$socket" -f /dev/null new-session -d -s g -x 80 -y 25 \
  "env TERM=xterm-256color LANG=C.UTF-8 $binary"
for _ in $(seq 200); do
  tmux -L "$socket" capture-pane -p -t g | grep -qF "Press space " && break
  sleep 0.05
done
pid=$(tmux -L "$socket" display -p -t g '#{pane_pid}')
ticks() { awk '{print $14 + $15}' "/proc/$pid/stat"; }
hz=$(getconf CLK_TCK)
before=$(ticks)
sleep "$seconds"
after=$(ticks)
awk -v t=$((after - before)) -v hz="$hz" -v s="$seconds" \
  'BEGIN { printf "idle CPU over %d s at a prompt: %d ticks = %.3f%% of a core\n", s, t, 100 * t / hz / s }'
grep -E 'VmHWM' "/proc/$pid/status" | awk '{ printf "peak resident set (VmHWM): %s %s\n", $2, $3 }'
