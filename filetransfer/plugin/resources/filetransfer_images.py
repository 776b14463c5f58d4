#!/usr/bin/env python3
"""Draws the images of the file transfer plug-in into Images/.

Run from this folder: python3 filetransfer_images.py
  FileTransfer_{enabled,active,disabled}.png  30 x 30: the plug-in's icon, two opposed arrows
                                              between a computer and an instrument
  Carrier_None.png, Carrier_Remote.png        32 x 32: the "[No Carrier]" and "[Remote]" entries
Standard library only; every pixel is sampled 4 x 4 times for smooth edges.
"""
import math
import os
import struct
import zlib

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "Images")


class Canvas:
    def __init__(self, size):
        self.size = size
        self.px = [(0, 0, 0, 0)] * (size * size)

    def fill(self, inside, colour, samples=4):
        n = self.size
        for y in range(n):
            for x in range(n):
                hits = 0
                for i in range(samples):
                    for j in range(samples):
                        if inside(x + (i + 0.5) / samples, y + (j + 0.5) / samples):
                            hits += 1
                if hits:
                    self._blend(x, y, colour, hits / (samples * samples))

    def _blend(self, x, y, colour, cover):
        r, g, b, a = colour
        a = a / 255.0 * cover
        dr, dg, db, da = self.px[y * self.size + x]
        da /= 255.0
        out = a + da * (1 - a)
        if out <= 0:
            return
        mix = lambda s, d: int(round((s * a + d * da * (1 - a)) / out))
        self.px[y * self.size + x] = (mix(r, dr), mix(g, dg), mix(b, db), int(round(out * 255)))

    def save(self, name):
        rows = bytearray()
        for y in range(self.size):
            rows.append(0)
            for x in range(self.size):
                rows.extend(self.px[y * self.size + x])

        def chunk(tag, data):
            body = tag + data
            return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

        header = struct.pack(">IIBBBBB", self.size, self.size, 8, 6, 0, 0, 0)
        data = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(bytes(rows), 9))
        data += chunk(b"IEND", b"")
        with open(os.path.join(OUT, name), "wb") as f:
            f.write(data)


def rect(x0, y0, x1, y1):
    return lambda x, y: x0 <= x <= x1 and y0 <= y <= y1


def frame(x0, y0, x1, y1, width):
    return lambda x, y: rect(x0, y0, x1, y1)(x, y) and not rect(x0 + width, y0 + width, x1 - width, y1 - width)(x, y)


def arrow(x0, x1, yc, half, right):
    """A horizontal arrow from x0 to x1 around yc; the head points right or left."""
    head = 5.0
    def inside(x, y):
        if right:
            tip, base = x1, x1 - head
            if base <= x <= tip:
                return abs(y - yc) <= (tip - x) * (half + 2.5) / head
            return x0 <= x <= base and abs(y - yc) <= half
        tip, base = x0, x0 + head
        if tip <= x <= base:
            return abs(y - yc) <= (x - tip) * (half + 2.5) / head
        return base <= x <= x1 and abs(y - yc) <= half
    return inside


def plugin_icon(name, screen, body, up, down):
    c = Canvas(30)
    # A monitor on the left, an instrument cabinet on the right.
    c.fill(frame(1.5, 4.5, 11.5, 12.5, 1.3), body)
    c.fill(rect(2.8, 5.8, 10.2, 11.2), screen)
    c.fill(rect(5.5, 12.5, 7.5, 14.5), body)
    c.fill(rect(3.5, 14.5, 9.5, 15.6), body)
    c.fill(frame(18.5, 3.5, 28.5, 26.5, 1.3), body)
    c.fill(rect(19.8, 4.8, 27.2, 25.2), screen)
    c.fill(rect(20.5, 7.0, 26.5, 8.2), body)
    c.fill(rect(20.5, 20.0, 26.5, 23.5), body)
    # Two arrows between them: upload (right) above download (left).
    c.fill(arrow(3.0, 17.5, 19.5, 1.3, True), up)
    c.fill(arrow(3.0, 17.5, 25.0, 1.3, False), down)
    c.save(name)


def carrier_none(name):
    c = Canvas(32)
    centre, outer, inner = 16.0, 13.0, 10.2
    grey = (128, 134, 140, 255)
    ring = lambda x, y: inner <= math.hypot(x - centre, y - centre) <= outer
    def bar(x, y):
        if math.hypot(x - centre, y - centre) > inner + 0.5:
            return False
        # distance from the diagonal through the centre (top left to bottom right)
        return abs((x - centre) - (y - centre)) / math.sqrt(2) <= 1.5
    c.fill(ring, grey)
    c.fill(bar, grey)
    c.save(name)


def carrier_remote(name):
    c = Canvas(32)
    blue = (0, 77, 159, 255)
    light = (214, 228, 245, 255)
    c.fill(frame(6.5, 2.5, 25.5, 24.5, 1.6), blue)
    c.fill(rect(8.1, 4.1, 23.9, 22.9), light)
    c.fill(rect(9.5, 6.0, 22.5, 8.0), blue)
    c.fill(rect(9.5, 16.0, 22.5, 20.5), blue)
    # The network link below the cabinet.
    c.fill(rect(15.0, 24.5, 17.0, 28.5), blue)
    c.fill(rect(6.0, 27.5, 26.0, 29.5), blue)
    c.save(name)


if __name__ == "__main__":
    os.makedirs(OUT, exist_ok=True)
    plugin_icon("FileTransfer_enabled.png", (255, 255, 255, 255), (96, 104, 112, 255), (46, 160, 67, 255), (0, 77, 159, 255))
    plugin_icon("FileTransfer_active.png", (232, 241, 252, 255), (31, 95, 170, 255), (28, 140, 52, 255), (0, 60, 140, 255))
    plugin_icon("FileTransfer_disabled.png", (242, 242, 242, 255), (176, 176, 176, 255), (196, 196, 196, 255), (186, 186, 186, 255))
    carrier_none("Carrier_None.png")
    carrier_remote("Carrier_Remote.png")
