#!/usr/bin/env python3
"""Writes a kept game of today's format in the first format, for timing a
build that reads only that (bench/resume_time.py): the side and kind in
words, no seeds and no line of the coach's figures, the check made again.

    bench/kept_game_v1.py < game > game.v1
"""
import sys


def check(text):
    value = 2166136261
    for byte in text.encode():
        value = ((value ^ byte) * 16777619) & 0xFFFFFFFF
    return f"{value:08x}"


lines = sys.stdin.read().splitlines()
out = []
decisions = []
in_decisions = False
for line in lines:
    if line.startswith("check "):
        break
    if line.startswith("pegwarren kept game "):
        out.append("pegwarren kept game 1")
    elif line.startswith("given "):
        continue
    elif line.startswith("decisions "):
        in_decisions = True
    elif in_decisions:
        side, kind, *rest = line.split(" ")
        if kind == "seed":
            continue
        decisions.append(" ".join(["person" if side == "P" else "computer", kind, *rest]))
    else:
        out.append(line)
body = "\n".join(out + [f"decisions {len(decisions)}"] + decisions) + "\n"
sys.stdout.write(body + "check " + check(body) + "\n")
