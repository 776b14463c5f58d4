#!/usr/bin/env python3
"""Draws the console's compiled-in images (run once; the PNGs are kept in the tree)."""
import os
import struct
import zlib

HERE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "Images")


class Canvas:
    def __init__(self, width, height, colour=(0, 0, 0, 0)):
        self.w, self.h = width, height
        self.px = [[colour for _ in range(width)] for _ in range(height)]

    def put(self, x, y, colour):
        if 0 <= x < self.w and 0 <= y < self.h:
            self.px[y][x] = colour

    def rect(self, x0, y0, x1, y1, colour):
        for y in range(y0, y1 + 1):
            for x in range(x0, x1 + 1):
                self.put(x, y, colour)

    def disc(self, cx, cy, r, colour):
        for y in range(self.h):
            for x in range(self.w):
                if (x + 0.5 - cx) ** 2 + (y + 0.5 - cy) ** 2 <= r * r:
                    self.put(x, y, colour)

    def triangle(self, points, colour):
        (ax, ay), (bx, by), (cx, cy) = points

        def side(px, py, x0, y0, x1, y1):
            return (px - x1) * (y0 - y1) - (x0 - x1) * (py - y1)

        for y in range(self.h):
            for x in range(self.w):
                px, py = x + 0.5, y + 0.5
                d1 = side(px, py, ax, ay, bx, by)
                d2 = side(px, py, bx, by, cx, cy)
                d3 = side(px, py, cx, cy, ax, ay)
                neg = d1 < 0 or d2 < 0 or d3 < 0
                pos = d1 > 0 or d2 > 0 or d3 > 0
                if not (neg and pos):
                    self.put(x, y, colour)

    def save(self, name):
        raw = b"".join(b"\x00" + b"".join(struct.pack("BBBB", *p) for p in row) for row in self.px)

        def chunk(kind, data):
            body = kind + data
            return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

        png = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", self.w, self.h, 8, 6, 0, 0, 0))
        png += chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")
        with open(os.path.join(HERE, name), "wb") as f:
            f.write(png)


BLUE = (27, 48, 103, 255)
RED = (224, 0, 60, 255)
WHITE = (255, 255, 255, 255)
LIGHT = (138, 176, 214, 255)
GREEN = (40, 150, 70, 255)
GREY = (0x67, 0x67, 0x67, 110)

# Program and tray icon: a white ring with a red core on the console blue.
icon = Canvas(32, 32)
icon.disc(16, 16, 15.5, BLUE)
icon.disc(16, 16, 11, WHITE)
icon.disc(16, 16, 8, BLUE)
icon.disc(16, 16, 5, RED)
icon.save("Client.png")

# Logo of the header: a stylised "K" over a red bar, on the logo's own blue.
logo = Canvas(64, 52)
logo.rect(14, 6, 22, 40, WHITE)
logo.triangle(((22, 22), (46, 6), (50, 12)), WHITE)
logo.triangle(((22, 24), (50, 40), (44, 40)), WHITE)
logo.triangle(((22, 20), (22, 28), (36, 16)), WHITE)
logo.rect(10, 44, 54, 47, RED)
logo.save("KelmoraLogo.png")

# Login: an arrow into a door; logout: an arrow out of it.
for name, inward in (("Login.png", True), ("Logout.png", False)):
    c = Canvas(16, 16)
    c.rect(9, 1, 14, 14, LIGHT)
    c.rect(10, 2, 13, 13, BLUE)
    colour = GREEN if inward else RED
    if inward:
        c.rect(1, 7, 7, 8, colour)
        c.triangle(((6, 3.5), (10.5, 8), (6, 12.5)), colour)
    else:
        c.rect(5, 7, 11, 8, colour)
        c.triangle(((5, 3.5), (0.5, 8), (5, 12.5)), colour)
    c.save(name)

# Disabled scroll-bar arrows of the plug-in list (7 x 7).
up = Canvas(7, 7)
up.triangle(((0, 5.5), (3.5, 1), (7, 5.5)), GREY)
up.save("scrollbar-up-arrow-disabled-676767.png")
down = Canvas(7, 7)
down.triangle(((0, 1.5), (3.5, 6), (7, 1.5)), GREY)
down.save("scrollbar-down-arrow-disabled-676767.png")
