#!/usr/bin/env python3
"""Draws the about box's interface image (run once; the PNG is kept in the tree)."""
import os
import struct
import zlib

HERE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "Images")
BLUE = (27, 48, 103, 255)
LIGHT = (138, 176, 214, 255)
NONE = (0, 0, 0, 0)


def pixel(x, y):
    # A lollipop: the interface's socket (a ring) on a short stem.
    dx, dy = x + 0.5 - 10.5, y + 0.5 - 8
    r2 = dx * dx + dy * dy
    if 6.0 <= r2 <= 16.0:
        return BLUE
    if r2 < 6.0:
        return LIGHT
    if 1 <= x <= 6 and 7 <= y <= 8:
        return BLUE
    return NONE


rows = b"".join(b"\x00" + b"".join(struct.pack("BBBB", *pixel(x, y)) for x in range(16)) for y in range(16))


def chunk(kind, data):
    body = kind + data
    return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)


png = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", 16, 16, 8, 6, 0, 0, 0))
png += chunk(b"IDAT", zlib.compress(rows, 9)) + chunk(b"IEND", b"")
with open(os.path.join(HERE, "Interface.png"), "wb") as f:
    f.write(png)
