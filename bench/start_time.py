#!/usr/bin/env python3
"""Time from start to the first screen, beside /bin/echo in the same harness.

    bench/start_time.py build/pegwarren [RUNS]

Starts the program RUNS times (30 by default) on a fresh 80x25
pseudo-terminal (TERM=xterm-256color, a UTF-8 locale), and as often
/bin/echo, taking turns so that both see the same load on the machine. For
each run it notes the time from the fork to the last byte written before
the output settles (the welcome screen whole; echo's one line), and the
number of writes that brought it (as reads on the terminal's other side,
a lower bound). Prints the medians and the difference of the medians.
"""
import fcntl
import os
import pty
import select
import signal
import statistics
import struct
import sys
import tempfile
import termios
import time

QUIET = 0.15  # seconds without output that count as settled


# A folder of its own for the kept game, the settings and the record, so that
# neither a game kept by the user nor his settings change what is measured.
_HOME_FOLDER = tempfile.TemporaryDirectory(prefix="pegwarren-bench.")
_HOME = _HOME_FOLDER.name
OWN_FOLDERS = {name: os.path.join(_HOME, name) for name in ("XDG_STATE_HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME")}


def one_run(argv):
    env = dict(os.environ, TERM="xterm-256color", LANG="C.UTF-8", **OWN_FOLDERS)
    for name in ("LC_ALL", "LC_CTYPE", "ESCDELAY"):
        env.pop(name, None)
    started = time.monotonic()
    pid, fd = pty.fork()
    if pid == 0:
        fcntl.ioctl(0, termios.TIOCSWINSZ, struct.pack("HHHH", 25, 80, 0, 0))
        os.execve(argv[0], argv, env)
    last = started
    reads = 0
    size = 0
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
        last = time.monotonic()
        reads += 1
        size += len(chunk)
    try:
        os.kill(pid, signal.SIGTERM)
    except ProcessLookupError:
        pass
    os.waitpid(pid, 0)
    os.close(fd)
    return (last - started) * 1000, reads, size


def main():
    binary = os.path.realpath(sys.argv[1])
    runs = int(sys.argv[2]) if len(sys.argv) > 2 else 30
    game, echo = [], []
    for _ in range(runs):
        game.append(one_run([binary, "--no-record"]))
        echo.append(one_run(["/bin/echo", "WELCOME TO PEGWARREN"]))
    game_ms = statistics.median(r[0] for r in game)
    echo_ms = statistics.median(r[0] for r in echo)
    print(f"start to first screen, median of {runs}: {game_ms:.2f} ms "
          f"({statistics.median(r[2] for r in game):.0f} bytes in "
          f"{statistics.median(r[1] for r in game):.0f} reads)")
    print(f"/bin/echo in the same harness, median of {runs}: {echo_ms:.2f} ms")
    print(f"difference: {game_ms - echo_ms:.2f} ms")


if __name__ == "__main__":
    main()
