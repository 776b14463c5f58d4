#!/usr/bin/env python3
"""Draws the small pictures of the legends and tables that the assay parameter set pages share.

Run from this folder: python3 apsshared_images.py  (writes into Images/).
- Tick.png (16 x 16): a green tick, the mark of a row placed on all assay output racks.
- Checked.png (16 x 16): the same tick, drawn into the marker column of a selected control.
- Greensquare.png, Bluesquare.png, Redsquare.png (6 x 6): the legend colours of mandatory, optional
  and additional (user-defined) rows.
- DarkOrange.png, LightOrange.png (6 x 6): the legend colours of the first standard of a dilution
  series (given by the user) and of the standards the system derives from it.
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "..", "..", "widgets", "resources"))
import widgets2_images as draw  # noqa: E402

draw.OUT = os.path.join(HERE, "Images")


def square(colour, size=6):
    return [colour] * (size * size), size, size


def tick(colour, size=16, ss=4):
    """A tick of two strokes, anti-aliased by supersampling."""

    def near(px, py, ax, ay, bx, by, width):
        dx, dy = bx - ax, by - ay
        t = max(0.0, min(1.0, ((px - ax) * dx + (py - ay) * dy) / (dx * dx + dy * dy)))
        cx, cy = ax + t * dx, ay + t * dy
        return (px - cx) ** 2 + (py - cy) ** 2 <= width * width

    pixels = []
    for y in range(size):
        for x in range(size):
            n = 0
            for i in range(ss):
                for j in range(ss):
                    px, py = x + (i + 0.5) / ss, y + (j + 0.5) / ss
                    if near(px, py, 2.5, 8.5, 6.5, 12.5, 1.5) or near(px, py, 6.5, 12.5, 13.5, 3.5, 1.5):
                        n += 1
            pixels.append((colour[0], colour[1], colour[2], round(255 * n / (ss * ss))))
    return pixels, size, size


if __name__ == "__main__":
    os.makedirs(draw.OUT, exist_ok=True)
    green = (0, 112, 69, 255)
    for name, (pixels, w, h) in {
        "Tick.png": tick(green),
        "Checked.png": tick(green),
        "Greensquare.png": square(green),
        "Bluesquare.png": square((0, 0, 255, 255)),
        "Redsquare.png": square((255, 0, 0, 255)),
        "DarkOrange.png": square((255, 69, 0, 255)),
        "LightOrange.png": square((244, 164, 96, 255)),
    }.items():
        draw.write_png(name, pixels, w, h)
