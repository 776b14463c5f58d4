#!/usr/bin/env python3
"""Draws the small pictures of the assay control set pages.

Run from this folder: python3 acspages_images.py  (writes into Images/).
- ZELicon_ic-defined.png (20 x 20): a green disc with a white drop, the mark of a protocol that adds
  an internal control.
- arrow_enabled.png and arrow_disabled.png (6 x 10): a small arrow pointing right, from a choice to
  the field that takes a new name.
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "..", "..", "widgets", "resources"))
import widgets2_images as draw  # noqa: E402

draw.OUT = os.path.join(HERE, "Images")


def paint(width, height, layers, ss=4):
    """layers: (inside(x, y), (r, g, b, a)) drawn in order, anti-aliased by supersampling."""
    px = []
    for y in range(height):
        for x in range(width):
            r = g = b = a = 0.0
            for inside, colour in layers:
                n = sum(1 for i in range(ss) for j in range(ss) if inside(x + (i + 0.5) / ss, y + (j + 0.5) / ss))
                cover = n / (ss * ss) * colour[3] / 255.0
                if cover <= 0:
                    continue
                out = cover + a * (1 - cover)
                r = (colour[0] * cover + r * a * (1 - cover)) / out
                g = (colour[1] * cover + g * a * (1 - cover)) / out
                b = (colour[2] * cover + b * a * (1 - cover)) / out
                a = out
            px.append((round(r), round(g), round(b), round(a * 255)))
    return px


def disc(x, y):
    return (x - 10) ** 2 + (y - 10) ** 2 <= 9.2 ** 2


def drop(x, y):
    # A round bottom under a point at the top.
    if (x - 10) ** 2 + (y - 12) ** 2 <= 3.6 ** 2:
        return True
    return 4.0 <= y <= 12 and abs(x - 10) <= (y - 4.0) * 0.45


def arrow(x, y):
    return 0.5 <= x <= 5.5 and abs(y - 5) <= (5.5 - x) * 0.9


if __name__ == "__main__":
    os.makedirs(draw.OUT, exist_ok=True)
    draw.write_png("ZELicon_ic-defined.png", paint(20, 20, [(disc, (40, 140, 64, 255)), (drop, (255, 255, 255, 255))]),
                   20, 20)
    draw.write_png("arrow_enabled.png", paint(6, 10, [(arrow, (46, 90, 150, 255))]), 6, 10)
    draw.write_png("arrow_disabled.png", paint(6, 10, [(arrow, (170, 176, 184, 255))]), 6, 10)
