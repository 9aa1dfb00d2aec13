#!/usr/bin/env python3
"""Bytes and time the game sends to its terminal.

    bench/terminal_output.py build/pegwarren

Runs the program on a pseudo-terminal of 80x25 (TERM=xterm-256color, a
UTF-8 locale) and reads everything it writes, with timestamps. Reports the
time from start to the first full screen (the welcome screen, once the
output has settled) and its bytes, the bytes of the first game screen (the
cut's "Press space " prompt), the bytes of one status-line redraw (F3 twice:
the line appears with "SOUND OFF", then is redrawn with "SOUND ON"), the
time from a key press to the first byte of the screen's answer (F3 at a
pause, which the game answers at once), and the bytes of one step of the
game (space: the cut cards appear); then it quits.
"""
import fcntl
import os
import pty
import select
import struct
import sys
import tempfile
import termios
import time

QUIET = 0.3  # seconds without output that count as settled


# A folder of its own for the kept game, the settings and the record, so that
# neither a game kept by the user nor his settings change what is measured.
_HOME_FOLDER = tempfile.TemporaryDirectory(prefix="pegwarren-bench.")
_HOME = _HOME_FOLDER.name
OWN_FOLDERS = {name: os.path.join(_HOME, name) for name in ("XDG_STATE_HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME")}


def read_until_quiet(fd, want=None, limit=10.0):
    """Bytes until `want` has been seen and the output has settled."""
    data = b""
    start = time.monotonic()
    last = start
    while time.monotonic() - start < limit:
        ready, _, _ = select.select([fd], [], [], 0.02)
        if ready:
            try:
                chunk = os.read(fd, 65536)
            except OSError:
                break
            if not chunk:
                break
            data += chunk
            last = time.monotonic()
        elif (want is None or want in data) and time.monotonic() - last >= QUIET:
            break
    return data, last


def main():
    binary = os.path.realpath(sys.argv[1])
    started = time.monotonic()
    pid, fd = pty.fork()
    if pid == 0:
        env = dict(os.environ, TERM="xterm-256color", LANG="C.UTF-8", **OWN_FOLDERS)
        env.pop("LC_ALL", None)
        os.execve(binary, [binary], env)
    fcntl.ioctl(fd, termios.TIOCSWINSZ, struct.pack("HHHH", 25, 80, 0, 0))

    first, settled = read_until_quiet(fd, b"WELCOME TO PEGWARREN")
    print(f"start to first full screen: {(settled - started) * 1000:.1f} ms "
          f"(the last byte of the welcome screen)")
    print(f"bytes of the first full screen (welcome): {len(first)}")
    os.write(fd, b"c")
    read_until_quiet(fd, b"start game")
    os.write(fd, b"x")
    table, _ = read_until_quiet(fd, b"Press space ")
    print(f"bytes of the first game screen: {len(table)}")

    latencies = []
    for _ in range(10):
        sent = time.monotonic()
        os.write(fd, b"\033OR")  # F3
        ready, _, _ = select.select([fd], [], [], 5)
        if ready:
            latencies.append((time.monotonic() - sent) * 1000)
        read_until_quiet(fd)
    latencies.sort()
    print(f"key press to screen update (F3 at a pause, 10 presses): "
          f"median {latencies[len(latencies) // 2]:.2f} ms, worst {latencies[-1]:.2f} ms")

    os.write(fd, b"\033OR")  # F3: the status line's first drawing
    status, _ = read_until_quiet(fd, b"OFF")
    print(f"bytes of the status line drawn (F3, sound off): {len(status)}")
    os.write(fd, b"\033OR")  # F3 again: the line redrawn, one word changed
    status, _ = read_until_quiet(fd, b"ON")
    print(f"bytes of one status-line redraw (F3, sound on again): {len(status)}")

    os.write(fd, b" ")
    step, _ = read_until_quiet(fd, b"cut")
    print(f"bytes of one step (space: the cut shown): {len(step)}")

    os.write(fd, b"\033[21~")  # F10
    read_until_quiet(fd, b"Quit")
    os.write(fd, b"\033[21~\033[21~")
    read_until_quiet(fd, b"another game")
    os.write(fd, b"n")
    read_until_quiet(fd)
    _, code = os.waitpid(pid, 0)
    print(f"exit status: {os.waitstatus_to_exitcode(code)}")


if __name__ == "__main__":
    main()
