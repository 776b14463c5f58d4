#!/usr/bin/env python3
"""Draws the console style's compiled-in images (run once; the PNGs are kept in the tree).

The disabled up and down arrows of the scroll bars come with the console's own images."""
import os
import struct
import zlib

HERE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "Images")


def save(name, width, height, inside, colour):
    rows = []
    for y in range(height):
        row = b"\x00"
        for x in range(width):
            row += struct.pack("BBBB", *(colour if inside(x + 0.5, y + 0.5) else (0, 0, 0, 0)))
        rows.append(row)

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    png = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0))
    png += chunk(b"IDAT", zlib.compress(b"".join(rows), 9)) + chunk(b"IEND", b"")
    with open(os.path.join(HERE, name), "wb") as f:
        f.write(png)


def triangle(a, b, c):
    def side(px, py, p, q):
        return (px - q[0]) * (p[1] - q[1]) - (p[0] - q[0]) * (py - q[1])

    def inside(px, py):
        d = (side(px, py, a, b), side(px, py, b, c), side(px, py, c, a))
        return not (any(v < 0 for v in d) and any(v > 0 for v in d))

    return inside


ENABLED = (0x67, 0x67, 0x67, 255)
DISABLED = (0x67, 0x67, 0x67, 110)
SPIN = (0x59, 0x59, 0x59, 255)

ARROWS = {
    "left": triangle((5.5, 0), (1, 3.5), (5.5, 7)),
    "right": triangle((1.5, 0), (6, 3.5), (1.5, 7)),
    "up": triangle((0, 5.5), (3.5, 1), (7, 5.5)),
    "down": triangle((0, 1.5), (3.5, 6), (7, 1.5)),
}
for direction, shape in ARROWS.items():
    save("scrollbar-%s-arrow-enabled-676767.png" % direction, 7, 7, shape, ENABLED)
    if direction in ("left", "right"):
        save("scrollbar-%s-arrow-disabled-676767.png" % direction, 7, 7, shape, DISABLED)

save("SpinBox-up-arrow-595959.png", 7, 4, triangle((0, 4), (3.5, 0.5), (7, 4)), SPIN)
save("SpinBox-down-arrow-595959.png", 7, 4, triangle((0, 0), (3.5, 3.5), (7, 0)), SPIN)
