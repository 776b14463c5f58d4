#!/usr/bin/env python3
"""Draws the three 30 x 30 icons of the checksum validator plug-in.

Run from this folder: python3 validator_images.py  (writes into Images/).
Pure standard library: a sheet of paper with a folded corner and a tick,
drawn with 4x4 super-sampling.
"""
import os
import struct
import zlib

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "Images")
SIZE = 30


def write_png(name, pixels):
    raw = bytearray()
    for y in range(SIZE):
        raw.append(0)
        for x in range(SIZE):
            raw.extend(pixels[y * SIZE + x])

    def chunk(tag, data):
        c = struct.pack(">I", len(data)) + tag + data
        return c + struct.pack(">I", zlib.crc32(tag + data) & 0xFFFFFFFF)

    png = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", SIZE, SIZE, 8, 6, 0, 0, 0))
    png += chunk(b"IDAT", zlib.compress(bytes(raw), 9)) + chunk(b"IEND", b"")
    with open(os.path.join(OUT, name), "wb") as f:
        f.write(png)


def blend(px, x, y, colour, cover):
    if cover <= 0:
        return
    r, g, b, a = colour
    a = a / 255.0 * min(cover, 1.0)
    dr, dg, db, da = px[y * SIZE + x]
    da /= 255.0
    oa = a + da * (1 - a)
    mix = lambda s, d: round((s * a + d * da * (1 - a)) / oa)
    px[y * SIZE + x] = (mix(r, dr), mix(g, dg), mix(b, db), round(oa * 255))


def shape(px, inside, colour, ss=4):
    for y in range(SIZE):
        for x in range(SIZE):
            n = sum(1 for i in range(ss) for j in range(ss) if inside(x + (i + 0.5) / ss, y + (j + 0.5) / ss))
            blend(px, x, y, colour, n / (ss * ss))


def segment_distance(px_, py_, ax, ay, bx, by):
    dx, dy = bx - ax, by - ay
    t = max(0.0, min(1.0, ((px_ - ax) * dx + (py_ - ay) * dy) / (dx * dx + dy * dy)))
    cx, cy = ax + t * dx, ay + t * dy
    return ((px_ - cx) ** 2 + (py_ - cy) ** 2) ** 0.5


def icon(name, paper, edge, fold, tick, lines):
    px = [(0, 0, 0, 0)] * (SIZE * SIZE)
    left, top, right, bottom, corner = 5.5, 2.5, 24.5, 27.5, 6.0
    sheet = lambda x, y: left <= x <= right and top <= y <= bottom and not (x > right - corner and y < top + corner and (x - (right - corner)) > (y - top))
    outline = lambda x, y: sheet(x, y) and not (left + 1 <= x <= right - 1 and top + 1 <= y <= bottom - 1 and not (x > right - corner - 1 and y < top + corner + 1 and (x - (right - corner - 1)) > (y - top - 1) - 0.5))
    shape(px, sheet, paper)
    shape(px, outline, edge)
    shape(px, lambda x, y: right - corner <= x <= right and top <= y <= top + corner and (x - (right - corner)) <= (y - top), fold)
    for row in (9.0, 12.5, 16.0):
        shape(px, lambda x, y, r=row: 9.0 <= x <= 18.5 and r <= y <= r + 1.2, lines)
    shape(px, lambda x, y: min(segment_distance(x, y, 12.0, 20.0, 15.5, 23.5), segment_distance(x, y, 15.5, 23.5, 23.0, 15.0)) <= 1.6, tick)
    write_png(name, px)


if __name__ == "__main__":
    os.makedirs(OUT, exist_ok=True)
    icon("ChecksumValidator_enabled.png", (255, 255, 255, 255), (112, 128, 144, 255), (214, 222, 232, 255), (46, 160, 67, 255), (160, 172, 186, 255))
    icon("ChecksumValidator_active.png", (232, 241, 252, 255), (31, 95, 170, 255), (184, 207, 236, 255), (28, 140, 52, 255), (96, 132, 178, 255))
    icon("ChecksumValidator_disabled.png", (242, 242, 242, 255), (170, 170, 170, 255), (225, 225, 225, 255), (178, 178, 178, 255), (205, 205, 205, 255))
