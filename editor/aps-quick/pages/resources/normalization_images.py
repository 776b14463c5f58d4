#!/usr/bin/env python3
"""Draws the picture between the concentration fields of the normalization page.

Run from this folder: python3 normalization_images.py  (writes into Images/).
- ic_less-than-or-equal.png (16 x 12): a dark "less than or equal" sign that stands between the
  minimum, target and maximum concentration headings.
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "..", "..", "widgets", "resources"))
import widgets2_images as draw  # noqa: E402

draw.OUT = os.path.join(HERE, "Images")

SIGN = draw.rgb("3c3c3c")


def stroke(x1, y1, x2, y2, half):
    """A straight stroke of the given half width from (x1, y1) to (x2, y2)."""
    dx, dy = x2 - x1, y2 - y1
    length = (dx * dx + dy * dy) ** 0.5
    nx, ny = -dy / length * half, dx / length * half
    return draw.polygon([(x1 + nx, y1 + ny), (x2 + nx, y2 + ny), (x2 - nx, y2 - ny), (x1 - nx, y1 - ny)])


def less_than_or_equal():
    c = draw.Canvas(16, 12)
    c.shape(stroke(11.5, 1.0, 4.0, 4.5, 0.8), SIGN)
    c.shape(stroke(4.0, 4.5, 11.5, 8.0, 0.8), SIGN)
    c.shape(stroke(4.0, 10.5, 11.5, 10.5, 0.8), SIGN)
    return c


if __name__ == "__main__":
    os.makedirs(draw.OUT, exist_ok=True)
    less_than_or_equal().save("ic_less-than-or-equal.png")
