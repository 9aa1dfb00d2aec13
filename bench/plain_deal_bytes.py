#!/usr/bin/env python3
"""Bytes and lines a deal in plain mode, and the longest line.

Reads plain-mode transcripts (the bytes the game wrote, such as the golden
transcripts under tests/golden/plain_game_*.txt) and splits each at every
deal's first line ("My deal." or "Your deal."). Prints, for each, the
deals, the first deal's and the median deal's bytes and lines, and the
longest line with its length.

  bench/plain_deal_bytes.py tests/golden/plain_game_*.txt
"""
import statistics
import sys


def deals_of(text):
    deals, current = [], None
    for line in text.split("\n"):
        if line in ("My deal.", "Your deal."):
            current = []
            deals.append(current)
        if current is not None:
            current.append(line)
    return deals


def main(paths):
    for path in paths:
        with open(path, "rb") as f:
            text = f.read().decode("ascii")
        deals = deals_of(text)
        sizes = [sum(len(line) + 1 for line in deal) for deal in deals]
        lines = [len(deal) for deal in deals]
        longest = max(text.split("\n"), key=len)
        print(f"{path}: {len(deals)} deals; first deal {sizes[0]} bytes, {lines[0]} lines; "
              f"median deal {statistics.median(sizes):.0f} bytes, "
              f"{statistics.median(lines):.0f} lines; longest line {len(longest)} characters:")
        print(f"  {longest}")


if __name__ == "__main__":
    main(sys.argv[1:])
