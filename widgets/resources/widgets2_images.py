#!/usr/bin/env python3
"""Draws the small images of the library's second set of controls.

Run from this folder: python3 widgets2_images.py  (writes into widgets2/).
Pure standard library: every image is drawn pixel by pixel with 4x4
super-sampling for the slanted edges.
"""
import os
import struct
import zlib

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "widgets2")


def write_png(name, pixels, w, h):
    raw = bytearray()
    for y in range(h):
        raw.append(0)
        for x in range(w):
            raw.extend(pixels[y * w + x])

    def chunk(tag, data):
        c = struct.pack(">I", len(data)) + tag + data
        return c + struct.pack(">I", zlib.crc32(tag + data) & 0xFFFFFFFF)

    png = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", w, h, 8, 6, 0, 0, 0))
    png += chunk(b"IDAT", zlib.compress(bytes(raw), 9)) + chunk(b"IEND", b"")
    with open(os.path.join(OUT, name), "wb") as f:
        f.write(png)


class Canvas:
    def __init__(self, w, h, bg=(0, 0, 0, 0)):
        self.w, self.h = w, h
        self.px = [tuple(bg)] * (w * h)

    def blend(self, x, y, colour, cover=1.0):
        if not (0 <= x < self.w and 0 <= y < self.h) or cover <= 0:
            return
        r, g, b, a = colour
        a = a / 255.0 * min(cover, 1.0)
        dr, dg, db, da = self.px[y * self.w + x]
        da /= 255.0
        oa = a + da * (1 - a)
        if oa <= 0:
            return
        mix = lambda s, d: round((s * a + d * da * (1 - a)) / oa)
        self.px[y * self.w + x] = (mix(r, dr), mix(g, dg), mix(b, db), round(oa * 255))

    def shape(self, inside, colour, ss=4):
        """Fills every pixel by the share of its sub-samples for which inside(x, y) holds."""
        for y in range(self.h):
            for x in range(self.w):
                n = sum(1 for i in range(ss) for j in range(ss)
                        if inside(x + (i + 0.5) / ss, y + (j + 0.5) / ss))
                self.blend(x, y, colour, n / (ss * ss))

    def rect(self, x1, y1, x2, y2, colour):
        for y in range(y1, y2 + 1):
            for x in range(x1, x2 + 1):
                self.blend(x, y, colour)

    def vgradient(self, x1, y1, x2, y2, top, bottom):
        for y in range(y1, y2 + 1):
            t = 0 if y2 == y1 else (y - y1) / (y2 - y1)
            c = tuple(round(a + (b - a) * t) for a, b in zip(top, bottom))
            for x in range(x1, x2 + 1):
                self.blend(x, y, c)

    def save(self, name):
        write_png(name, self.px, self.w, self.h)


def polygon(points):
    """Point-in-polygon test (even-odd) for a list of (x, y) corners."""
    def inside(x, y):
        c = False
        n = len(points)
        for i in range(n):
            (x1, y1), (x2, y2) = points[i], points[(i + 1) % n]
            if (y1 > y) != (y2 > y) and x < (x2 - x1) * (y - y1) / (y2 - y1) + x1:
                c = not c
        return c
    return inside


def rgb(hexcode, alpha=255):
    return (int(hexcode[0:2], 16), int(hexcode[2:4], 16), int(hexcode[4:6], 16), alpha)


def arrow(direction, w, h, colour, box=None):
    """A solid triangle pointing up/down/left/right inside box (x1, y1, x2, y2) of a w x h image."""
    c = Canvas(w, h)
    x1, y1, x2, y2 = box or (0, 0, w, h)
    xm, ym = (x1 + x2) / 2, (y1 + y2) / 2
    pts = {"up": [(x1, y2), (xm, y1), (x2, y2)],
           "down": [(x1, y1), (x2, y1), (xm, y2)],
           "left": [(x2, y1), (x2, y2), (x1, ym)],
           "right": [(x1, y1), (x1, y2), (x2, ym)]}[direction]
    c.shape(polygon(pts), colour)
    return c


def warning(triangle, mark, outline=None):
    c = Canvas(16, 16)
    c.shape(polygon([(0.5, 15.0), (8.0, 0.8), (15.5, 15.0)]), outline or triangle)
    if outline:
        c.shape(polygon([(2.2, 14.0), (8.0, 3.0), (13.8, 14.0)]), triangle)
    c.rect(7, 5, 8, 10, mark)
    c.rect(7, 12, 8, 13, mark)
    return c


def circle(cx, cy, r):
    return lambda x, y: (x - cx) ** 2 + (y - cy) ** 2 <= r * r


def main():
    os.makedirs(OUT, exist_ok=True)

    # Drop-down arrows of the combo box (7 x 7, the triangle in rows 2 to 5).
    arrow("down", 7, 7, rgb("004d9f"), (0, 2, 7, 6)).save("combo-down-arrow-004d9f.png")
    arrow("down", 7, 7, rgb("999999"), (0, 2, 7, 6)).save("combo-down-arrow-999999.png")

    # Warning signs of the warning button and the tab widget (16 x 16).
    warning(rgb("f5b400"), rgb("000000"), rgb("8a5a00")).save("icon_h16w16_warning.png")
    warning(rgb("ffffff"), rgb("1562ad"), rgb("dfe8f3")).save("icon-warning-pressed.png")

    # Scroll-bar arrows (7 x 7): enabled opaque, disabled faded.
    for d in ("up", "down", "left", "right"):
        box = {"up": (0, 1.5, 7, 5.5), "down": (0, 1.5, 7, 5.5),
               "left": (1.5, 0, 5.5, 7), "right": (1.5, 0, 5.5, 7)}[d]
        arrow(d, 7, 7, rgb("676767"), box).save("scrollbar-%s-arrow-enabled-676767.png" % d)
        arrow(d, 7, 7, rgb("676767", 90), box).save("scrollbar-%s-arrow-disabled-676767.png" % d)

    # Sort arrows of the table control's header (scaled to 5 x 5 when loaded).
    arrow("up", 9, 9, rgb("595959"), (0, 2, 9, 7)).save("HeaderView-up-arrow-595959.png")
    arrow("down", 9, 9, rgb("595959"), (0, 2, 9, 7)).save("HeaderView-down-arrow-595959.png")

    # Branch indicators of tree views drawn with the table style.
    arrow("right", 5, 9, rgb("7a7a7a")).save("TreeViewIndicatorClosed.png")
    arrow("right", 7, 11, rgb("3399ff")).save("TreeViewIndicatorClosedMouseOver.png")
    arrow("down", 7, 5, rgb("4d4d4d")).save("TreeViewIndicatorOpen.png")
    arrow("down", 9, 7, rgb("3399ff")).save("TreeViewIndicatorOpenMouseOver.png")

    # Scroll buttons of the tab bar (16 x 24).
    looks = {"Enabled": (("f2f2f2", "c0c0c0"), rgb("404040")),
             "Disabled": (("e6e6e6", "d9d9d9"), rgb("a6a6a6")),
             "Pressed": (("bfbfbf", "919191"), rgb("1a1a1a"))}
    for look, ((top, bottom), mark) in looks.items():
        for side in ("Left", "Right"):
            c = Canvas(16, 24)
            c.vgradient(0, 0, 15, 23, rgb(top), rgb(bottom))
            c.rect(0, 0, 15, 0, rgb("737373"))
            c.rect(0, 23, 15, 23, rgb("737373"))
            c.rect(0 if side == "Left" else 15, 0, 0 if side == "Left" else 15, 23, rgb("737373"))
            pts = [(10, 8), (10, 16), (5, 12)] if side == "Left" else [(6, 8), (6, 16), (11, 12)]
            c.shape(polygon(pts), mark)
            c.save("TabBar%sButton%s.png" % (side, look))

    # Step markers (120 x 44).
    def step(face, head=None):
        c = Canvas(120, 44, rgb(face))
        if head:
            c.shape(polygon([(108, 14), (108, 30), (116, 22)]), rgb(head))
        return c

    step("888888", "ffffff").save("StepSelected.png")
    step("fff2c6", "646464").save("StepInValidSelected.png")
    step("e6e6e6").save("StepInactive.png")
    step("bfbfbf").save("StepUnselected.png")
    step("fff2c6").save("StepInvalidUnselected.png")

    # Transfer button images (25 x 25).
    for look, colour in (("enabled", rgb("1f5a99")), ("disabled", rgb("a6a6a6"))):
        c = Canvas(25, 25)
        c.shape(polygon([(4, 12), (12.5, 3), (21, 12)]), colour)
        c.rect(9, 12, 15, 21, colour)
        c.save("h31b35-upload_%s.png" % look)
        c = Canvas(25, 25)
        c.shape(polygon([(4, 13), (12.5, 22), (21, 13)]), colour)
        c.rect(9, 3, 15, 13, colour)
        c.save("h31b35-download_%s.png" % look)
        c = Canvas(25, 25)
        c.shape(polygon([(4, 6.5), (6.5, 4), (21, 18.5), (18.5, 21)]), colour)
        c.shape(polygon([(18.5, 4), (21, 6.5), (6.5, 21), (4, 18.5)]), colour)
        c.save("h31b35-delete_%s.png" % look)

    # The "i" symbol of the info box (20 x 20).
    c = Canvas(20, 20)
    c.shape(circle(10, 10, 9.6), rgb("004d9f"))
    c.shape(circle(10, 5.5, 1.6), rgb("ffffff"))
    c.rect(9, 8, 11, 15, rgb("ffffff"))
    c.rect(8, 15, 12, 15, rgb("ffffff"))
    c.rect(8, 8, 9, 8, rgb("ffffff"))
    c.save("symbol-info.png")


if __name__ == "__main__":
    main()
