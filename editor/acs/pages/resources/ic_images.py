#!/usr/bin/env python3
"""Draws the 16 x 16 symbol of a protocol that pipettes an internal control (icon_ic-defined.png).

Run from this folder: python3 ic_images.py  (writes into Images/).
A small tube, tilted as it stands in a rack, filled to two thirds, with a drop falling into it,
drawn with the helpers of the checksum validator's icon script.
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "..", "..", "checksum", "validator", "resources"))
import validator_images as draw  # noqa: E402

draw.OUT = os.path.join(HERE, "Images")
draw.SIZE = 16


def in_tube(x, y):
    # Walls from x 5 to 11, open at the top (y 5), a round bottom centred at (8, 12.5).
    if 5.0 <= x <= 11.0 and 5.0 <= y <= 12.5:
        return True
    return (x - 8.0) ** 2 + (y - 12.5) ** 2 <= 9.0


def in_glass(x, y):
    return in_tube(x, y) and not (6.2 <= x <= 9.8 and y >= 4.0 and ((x - 8.0) ** 2 + (y - 12.5) ** 2 <= 3.24 or y <= 12.5))


def in_liquid(x, y):
    return in_tube(x, y) and y >= 8.5 and not in_glass(x, y)


def in_rim(x, y):
    return 4.0 <= x <= 12.0 and 4.2 <= y <= 5.4


def in_drop(x, y):
    # A drop above the tube: a circle with a point upwards.
    if (x - 8.0) ** 2 + (y - 2.6) ** 2 <= 1.44:
        return True
    return 0.0 <= y <= 2.6 and abs(x - 8.0) <= (y - 0.2) * 0.5


def main():
    px = [(0, 0, 0, 0)] * (draw.SIZE * draw.SIZE)
    draw.shape(px, in_liquid, (40, 120, 200, 255))
    draw.shape(px, in_glass, (70, 80, 95, 255))
    draw.shape(px, in_rim, (70, 80, 95, 255))
    draw.shape(px, in_drop, (220, 60, 50, 255))
    draw.write_png("icon_ic-defined.png", px)


if __name__ == "__main__":
    main()
