#!/usr/bin/env python3
"""Draws the three 30 x 30 icons of the CSV converter plug-in.

Run from this folder: python3 csvconverter_images.py  (writes into Images/).
Standard library only: a small table (header row and grid) with two arrows
beneath it that point at each other's start, drawn with 4 x 4 samples per pixel.
"""
import os
import struct
import zlib

SIZE = 30
OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "Images")


def save_png(path, rows):
    data = b"".join(b"\x00" + bytes(c for pixel in row for c in pixel) for row in rows)

    def chunk(kind, body):
        return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body) & 0xFFFFFFFF)

    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n")
        f.write(chunk(b"IHDR", struct.pack(">IIBBBBB", SIZE, SIZE, 8, 6, 0, 0, 0)))
        f.write(chunk(b"IDAT", zlib.compress(data, 9)))
        f.write(chunk(b"IEND", b""))


class Canvas:
    def __init__(self):
        self.rows = [[(0, 0, 0, 0) for _ in range(SIZE)] for _ in range(SIZE)]

    def fill(self, inside, rgba, samples=4):
        for y in range(SIZE):
            for x in range(SIZE):
                hits = 0
                for i in range(samples):
                    for j in range(samples):
                        if inside(x + (i + 0.5) / samples, y + (j + 0.5) / samples):
                            hits += 1
                if hits:
                    self.over(x, y, rgba, hits / (samples * samples))

    def over(self, x, y, rgba, coverage):
        sr, sg, sb, sa = rgba
        alpha = sa / 255.0 * coverage
        dr, dg, db, da = self.rows[y][x]
        dest = da / 255.0
        out = alpha + dest * (1 - alpha)
        if out == 0:
            return
        blend = lambda s, d: int(round((s * alpha + d * dest * (1 - alpha)) / out))
        self.rows[y][x] = (blend(sr, dr), blend(sg, dg), blend(sb, db), int(round(out * 255)))


def arrow(tip_x, y, direction, length=11.0, shaft=1.2, head=3.2):
    """A horizontal arrow whose tip is at tip_x, pointing right (+1) or left (-1)."""
    def inside(px, py):
        along = (tip_x - px) * direction  # distance back from the tip
        if along < 0 or along > length:
            return False
        if along <= head:
            return abs(py - y) <= along * 0.9
        return abs(py - y) <= shaft
    return inside


def draw(name, sheet, frame, header, grid, arrows):
    c = Canvas()
    left, top, right, bottom = 3.5, 3.5, 26.5, 18.5
    c.fill(lambda x, y: left <= x <= right and top <= y <= bottom, sheet)
    c.fill(lambda x, y: left <= x <= right and top <= y <= top + 4.0, header)
    for gx in (11.0, 18.5):
        c.fill(lambda x, y, g=gx: g <= x <= g + 0.9 and top <= y <= bottom, grid)
    for gy in (11.0, 14.8):
        c.fill(lambda x, y, g=gy: left <= x <= right and g <= y <= g + 0.9, grid)
    c.fill(lambda x, y: (left <= x <= right and top <= y <= bottom)
           and not (left + 1 <= x <= right - 1 and top + 1 <= y <= bottom - 1), frame)
    c.fill(arrow(26.5, 22.5, +1), arrows)
    c.fill(arrow(3.5, 26.5, -1), arrows)
    save_png(os.path.join(OUT, name), c.rows)


if __name__ == "__main__":
    os.makedirs(OUT, exist_ok=True)
    draw("CVSExchange_enabled.png", (255, 255, 255, 255), (105, 120, 138, 255), (196, 210, 228, 255),
         (170, 182, 196, 255), (0, 77, 159, 255))
    draw("CVSExchange_active.png", (236, 244, 253, 255), (31, 95, 170, 255), (150, 186, 230, 255),
         (120, 150, 190, 255), (0, 110, 210, 255))
    draw("CVSExchange_disabled.png", (243, 243, 243, 255), (172, 172, 172, 255), (222, 222, 222, 255),
         (205, 205, 205, 255), (176, 176, 176, 255))
