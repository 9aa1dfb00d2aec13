#!/usr/bin/env python3
"""Where the bytes sent to the terminal go.

    E2E_DEAL_LOGS=DIR bench/deal_output.sh build/pegwarren
    bench/deal_bytes.py DIR/deal-1 [DIR/deal-2 ...]

Reads the bytes the game sent (as the end-to-end test logs them) and sorts
them into the characters shown, the repeats of a character, the cursor's
moves, the colour and attribute changes, the line-drawing set's switches,
the clears and anything else; for each, its bytes and how many sequences.
With --list, every sequence of a kind, commonest first (--list move).
"""
import collections
import re
import sys

CSI = re.compile(rb"\x1b\[([0-9;?<>=]*)([ -/]*)([@-~])")


def kind_of_csi(params, final):
    if final == b"m":
        return "colour"
    if final in b"HfGdABCDEF":
        return "move"
    if final == b"b":
        return "repeat"
    if final in b"JKX":
        return "clear"
    return "other"


def classify(data):
    """(kind, bytes) for each piece of the stream."""
    i = 0
    pieces = []
    text = bytearray()

    def flush_text():
        if text:
            pieces.append(("text", bytes(text)))
            text.clear()

    while i < len(data):
        b = data[i]
        if b == 0x1B:
            flush_text()
            m = CSI.match(data, i)
            if m:
                pieces.append((kind_of_csi(m.group(1), m.group(3)), m.group(0)))
                i = m.end()
                continue
            if data[i + 1 : i + 2] in (b"(", b")"):
                pieces.append(("charset", data[i : i + 3]))
                i += 3
                continue
            if data[i + 1 : i + 2] == b"M":
                pieces.append(("move", data[i : i + 2]))
                i += 2
                continue
            pieces.append(("other", data[i : i + 2]))
            i += 2
        elif b in (0x0E, 0x0F):
            flush_text()
            pieces.append(("charset", data[i : i + 1]))
            i += 1
        elif b in (0x0D, 0x0A, 0x08):
            flush_text()
            pieces.append(("move", data[i : i + 1]))
            i += 1
        elif b < 0x20 or b == 0x7F:
            flush_text()
            pieces.append(("other", data[i : i + 1]))
            i += 1
        else:
            text.append(b)
            i += 1
    flush_text()
    return pieces


def main():
    args = sys.argv[1:]
    listing = None
    if len(args) >= 2 and args[0] == "--list":
        listing, args = args[1], args[2:]
    if not args:
        print(__doc__.strip(), file=sys.stderr)
        return 2
    for name in args:
        with open(name, "rb") as f:
            data = f.read()
        pieces = classify(data)
        sizes = collections.Counter()
        counts = collections.Counter()
        for kind, piece in pieces:
            sizes[kind] += len(piece)
            counts[kind] += 1
        print(f"{name}: {len(data)} bytes")
        for kind in ("text", "repeat", "move", "colour", "charset", "clear", "other"):
            if counts[kind]:
                print(f"  {kind:8} {sizes[kind]:6} bytes in {counts[kind]:5}")
        if listing:
            seen = collections.Counter(p for k, p in pieces if k == listing)
            for piece, n in sorted(seen.items(), key=lambda e: -e[1] * len(e[0])):
                print(f"    {n:5} x {piece!r}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
