#!/usr/bin/env python3
"""Time from the start of a process to the screen of a kept game resumed at
its last deal, for two builds in turn.

    bench/resume_time.py NEW_BINARY NEW_KEPT_FILE [OLD_BINARY OLD_KEPT_FILE] [RUNS]

Each run starts the program on a fresh 80x25 pseudo-terminal with folders
of its own, the kept file in place; it answers the offer with "y" at once
(typed ahead) and notes the time from the fork to the last byte written
before the output settles: the first screen of the game, at the person's
choice. The builds take turns, so both see the same load. Prints the
medians. A file of the first kept format is made from the new one by
bench/kept_game_v1.py, for a build that reads only that.
"""
import fcntl
import os
import pty
import select
import shutil
import signal
import statistics
import struct
import sys
import tempfile
import termios
import time

QUIET = 0.15  # seconds without output that count as settled


def one_run(binary, kept):
    home = tempfile.mkdtemp(prefix="pegwarren-resume.")
    folders = {name: os.path.join(home, name) for name in ("XDG_STATE_HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME")}
    os.makedirs(os.path.join(folders["XDG_STATE_HOME"], "pegwarren"))
    shutil.copy(kept, os.path.join(folders["XDG_STATE_HOME"], "pegwarren", "game"))
    env = dict(os.environ, TERM="xterm-256color", LANG="C.UTF-8", **folders)
    for name in ("LC_ALL", "LC_CTYPE", "ESCDELAY"):
        env.pop(name, None)
    started = time.monotonic()
    pid, fd = pty.fork()
    if pid == 0:
        fcntl.ioctl(0, termios.TIOCSWINSZ, struct.pack("HHHH", 25, 80, 0, 0))
        os.execve(binary, [binary], env)
    os.write(fd, b"y")
    last = started
    seen = b""
    while True:
        ready, _, _ = select.select([fd], [], [], QUIET)
        if not ready:
            break
        try:
            chunk = os.read(fd, 65536)
        except OSError:
            break
        if not chunk:
            break
        seen += chunk
        last = time.monotonic()
    try:
        os.kill(pid, signal.SIGTERM)
    except ProcessLookupError:
        pass
    os.waitpid(pid, 0)
    os.close(fd)
    shutil.rmtree(home, ignore_errors=True)
    if b"which is the first" not in seen and b"which card" not in seen:
        raise SystemExit(f"{binary}: no choice on the screen")
    return (last - started) * 1000


def main():
    args = sys.argv[1:]
    runs = 20
    if len(args) in (3, 5):
        runs = int(args.pop())
    builds = [(os.path.realpath(args[i]), args[i + 1]) for i in range(0, len(args), 2)]
    times = {b: [] for b, _ in builds}
    for _ in range(runs):
        for binary, kept in builds:
            times[binary].append(one_run(binary, kept))
    for binary, _ in builds:
        print(f"{binary}: start to the resumed screen, median of {runs}: "
              f"{statistics.median(times[binary]):.1f} ms "
              f"(min {min(times[binary]):.1f}, max {max(times[binary]):.1f})")


if __name__ == "__main__":
    main()
