#!/usr/bin/env python3
"""Draws the button faces of the quick-mode pages.

Run from this folder: python3 apsquick_images.py  (writes into Images/).
- h24b75_enabled_APS.png (75 x 24): the face of the file information page's "Modify" and "History"
  buttons, a rounded pale blue face with a blue rim.
- h24b75_disabled_APS.png (75 x 24): the same face in grey, for a disabled button.
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "..", "..", "widgets", "resources"))
import widgets2_images as draw  # noqa: E402

draw.OUT = os.path.join(HERE, "Images")


def rounded(x1, y1, x2, y2, r):
    def inside(x, y):
        if not (x1 <= x <= x2 and y1 <= y <= y2):
            return False
        cx = min(max(x, x1 + r), x2 - r)
        cy = min(max(y, y1 + r), y2 - r)
        return (x - cx) ** 2 + (y - cy) ** 2 <= r * r
    return inside


def face(rim, top, bottom, w=75, h=24):
    canvas = draw.Canvas(w, h)
    canvas.shape(rounded(0, 0, w, h, 4), rim)
    inner = draw.Canvas(w, h)
    inner.vgradient(0, 0, w - 1, h - 1, top, bottom)
    body = rounded(1, 1, w - 1, h - 1, 3)
    for y in range(h):
        for x in range(w):
            n = sum(1 for i in range(4) for j in range(4) if body(x + (i + 0.5) / 4, y + (j + 0.5) / 4))
            canvas.blend(x, y, inner.px[y * w + x], n / 16)
    return canvas


if __name__ == "__main__":
    os.makedirs(draw.OUT, exist_ok=True)
    face(draw.rgb("7f9db9"), draw.rgb("ffffff"), draw.rgb("cee0f3")).save("h24b75_enabled_APS.png")
    face(draw.rgb("a4a8ab"), draw.rgb("f2f3f4"), draw.rgb("d8dcdf")).save("h24b75_disabled_APS.png")
