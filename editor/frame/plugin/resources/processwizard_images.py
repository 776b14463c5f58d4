#!/usr/bin/env python3
"""Draws the three 30 x 30 icons of the process definition editor plug-in.

Run from this folder: python3 processwizard_images.py  (writes into Images/).
A sheet with three steps rising to a check mark (a definition built step by step), drawn with the
helpers of the checksum validator's icon script.
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "..", "..", "checksum", "validator", "resources"))
import validator_images as draw  # noqa: E402

draw.OUT = os.path.join(HERE, "Images")
STEPS = [(5.0, 19.0, 10.0, 25.0), (11.0, 14.0, 16.0, 25.0), (17.0, 9.0, 22.0, 25.0)]


def in_sheet(x, y):
    return 2.0 <= x <= 28.0 and 2.0 <= y <= 28.0


def in_border(x, y):
    return in_sheet(x, y) and not (3.4 <= x <= 26.6 and 3.4 <= y <= 26.6)


def in_step(x, y):
    return any(x0 <= x <= x1 and y0 <= y <= y1 for x0, y0, x1, y1 in STEPS)


def on_tick(x, y):
    return min(draw.segment_distance(x, y, 19.0, 6.0, 21.5, 8.5),
               draw.segment_distance(x, y, 21.5, 8.5, 26.0, 3.5)) <= 1.3


def icon(name, paper, border, steps, tick):
    px = [(0, 0, 0, 0)] * (draw.SIZE * draw.SIZE)
    draw.shape(px, in_sheet, paper)
    draw.shape(px, in_border, border)
    draw.shape(px, in_step, steps)
    draw.shape(px, on_tick, tick)
    draw.write_png(name, px)


if __name__ == "__main__":
    os.makedirs(draw.OUT, exist_ok=True)
    icon("ProcessWizard_enabled.png", (255, 255, 255, 255), (90, 100, 112, 255), (46, 110, 180, 255),
         (28, 140, 52, 255))
    icon("ProcessWizard_active.png", (232, 241, 252, 255), (31, 95, 170, 255), (31, 95, 170, 255),
         (28, 140, 52, 255))
    icon("ProcessWizard_disabled.png", (242, 242, 242, 255), (178, 178, 178, 255), (200, 200, 200, 255),
         (190, 190, 190, 255))
