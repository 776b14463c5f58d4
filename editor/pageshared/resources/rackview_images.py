#!/usr/bin/env python3
"""Draws the pictures of the direction pad beside the rack preview.

Run from this folder: python3 rackview_images.py  (writes into Images/).
- arrow_up.png, arrow_down.png, arrow_left.png, arrow_right.png (20 x 20): a blue triangle on a
  light rounded key, the pad's buttons that move the selection by row and column (up and down
  also step through the positions of racks without a grid).
- Round.png (20 x 20): the grey knob in the middle of the pad.
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "..", "..", "widgets", "resources"))
import widgets2_images as draw  # noqa: E402

draw.OUT = os.path.join(HERE, "Images")

SIZE = 20
KEY_EDGE = draw.rgb("9aa3ad")
KEY_FACE = draw.rgb("eef1f4")
ARROW = draw.rgb("004d9f")
KNOB_EDGE = draw.rgb("59595a")
KNOB_FACE = draw.rgb("b3b3b3")


def rounded(x1, y1, x2, y2, r):
    def inside(x, y):
        cx = min(max(x, x1 + r), x2 - r)
        cy = min(max(y, y1 + r), y2 - r)
        return (x - cx) ** 2 + (y - cy) ** 2 <= r * r
    return inside


def key(direction):
    c = draw.Canvas(SIZE, SIZE)
    c.shape(rounded(0.5, 0.5, 19.5, 19.5, 4.0), KEY_EDGE)
    c.shape(rounded(1.5, 1.5, 18.5, 18.5, 3.2), KEY_FACE)
    lo, hi, mid = 5.0, 15.0, 10.0
    points = {"up": [(lo, 13.5), (mid, 6.0), (hi, 13.5)],
              "down": [(lo, 6.5), (hi, 6.5), (mid, 14.0)],
              "left": [(13.5, lo), (13.5, hi), (6.0, mid)],
              "right": [(6.5, lo), (6.5, hi), (14.0, mid)]}[direction]
    c.shape(draw.polygon(points), ARROW)
    return c


def knob():
    c = draw.Canvas(SIZE, SIZE)
    c.shape(draw.circle(10, 10, 8.5), KNOB_EDGE)
    c.shape(draw.circle(10, 10, 7.3), KNOB_FACE)
    return c


if __name__ == "__main__":
    os.makedirs(draw.OUT, exist_ok=True)
    for direction in ("up", "down", "left", "right"):
        key(direction).save("arrow_%s.png" % direction)
    knob().save("Round.png")
