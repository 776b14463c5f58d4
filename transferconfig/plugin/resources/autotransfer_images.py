#!/usr/bin/env python3
"""Draws the three 30 x 30 icons of the transfer configuration plug-in.

Run from this folder: python3 autotransfer_images.py  (writes into Images/).
A circular arrow (the recurring transfer) around the hands of a clock, drawn with the
helpers of the checksum validator's icon script.
"""
import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "..", "checksum", "validator", "resources"))
import validator_images as draw  # noqa: E402

draw.OUT = os.path.join(HERE, "Images")
SIZE = draw.SIZE
CX, CY, RADIUS, WIDTH = 15.0, 15.0, 10.5, 2.6


def on_ring(x, y):
    r = math.hypot(x - CX, y - CY)
    if abs(r - RADIUS) > WIDTH / 2:
        return False
    angle = math.degrees(math.atan2(CY - y, x - CX)) % 360
    return not (60 <= angle <= 105)  # the gap the arrow head points into


def arrow_head(x, y):
    # A triangle at the ring's end (60 degrees), pointing counter-clockwise.
    tip = (CX + RADIUS * math.cos(math.radians(78)), CY - RADIUS * math.sin(math.radians(78)))
    base = (CX + RADIUS * math.cos(math.radians(48)), CY - RADIUS * math.sin(math.radians(48)))
    nx, ny = base[0] - CX, base[1] - CY
    length = math.hypot(nx, ny)
    nx, ny = nx / length * 4.2, ny / length * 4.2
    a, b, c = tip, (base[0] + nx, base[1] + ny), (base[0] - nx, base[1] - ny)

    def side(p, q, r):
        return (p[0] - r[0]) * (q[1] - r[1]) - (q[0] - r[0]) * (p[1] - r[1])

    d1, d2, d3 = side((x, y), a, b), side((x, y), b, c), side((x, y), c, a)
    return not ((d1 < 0 or d2 < 0 or d3 < 0) and (d1 > 0 or d2 > 0 or d3 > 0))


def icon(name, face, ring, hands):
    px = [(0, 0, 0, 0)] * (SIZE * SIZE)
    draw.shape(px, lambda x, y: math.hypot(x - CX, y - CY) <= RADIUS - WIDTH / 2, face)
    draw.shape(px, on_ring, ring)
    draw.shape(px, arrow_head, ring)
    draw.shape(px, lambda x, y: min(draw.segment_distance(x, y, CX, CY, CX, CY - 6.0),
                                    draw.segment_distance(x, y, CX, CY, CX + 4.5, CY + 1.5)) <= 1.0, hands)
    draw.write_png(name, px)


if __name__ == "__main__":
    os.makedirs(draw.OUT, exist_ok=True)
    icon("AutoTransfer_enabled.png", (255, 255, 255, 255), (46, 110, 180, 255), (90, 100, 112, 255))
    icon("AutoTransfer_active.png", (232, 241, 252, 255), (28, 140, 52, 255), (31, 95, 170, 255))
    icon("AutoTransfer_disabled.png", (242, 242, 242, 255), (178, 178, 178, 255), (200, 200, 200, 255))
