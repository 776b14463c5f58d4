#!/usr/bin/env python3
"""Draws the bitmap tree of the instrument widget library.

Run from anywhere:  python3 draw_bitmaps.py [--out DIR]
(default DIR: the folder "tree" next to this script, which the build copies to
<build>/data/kguicontrols/).  Pure standard library; every image is drawn with
signed-distance edges, so the result is the same byte for byte on every run.

File names and sizes are the ones the controls read: "h<height>b<width>" in a
name gives the image size; the other families have the sizes noted below.
Buttons carry no text: the controls draw their texts over the images.
"""
import math
import os
import struct
import sys
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))


# ---------------------------------------------------------------------------
# Canvas

def write_png(path, px, w, h):
    raw = bytearray()
    for y in range(h):
        raw.append(0)
        raw.extend(px[y * w * 4:(y + 1) * w * 4])

    def chunk(tag, data):
        c = struct.pack(">I", len(data)) + tag + data
        return c + struct.pack(">I", zlib.crc32(tag + data) & 0xFFFFFFFF)

    png = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", w, h, 8, 6, 0, 0, 0))
    png += chunk(b"IDAT", zlib.compress(bytes(raw), 9)) + chunk(b"IEND", b"")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as f:
        f.write(png)


def rgb(code, alpha=255):
    code = code.lstrip("#")
    return (int(code[0:2], 16), int(code[2:4], 16), int(code[4:6], 16), alpha)


def mix(a, b, t):
    return tuple(round(x + (y - x) * t) for x, y in zip(a, b))


class Canvas:
    def __init__(self, w, h, bg=(0, 0, 0, 0)):
        self.w, self.h = w, h
        self.px = bytearray(bytes(bg) * (w * h))

    def blend(self, x, y, colour, cover=1.0):
        if cover <= 0 or not (0 <= x < self.w and 0 <= y < self.h):
            return
        i = (y * self.w + x) * 4
        r, g, b, a = colour
        sa = a / 255.0 * min(cover, 1.0)
        dr, dg, db, da = self.px[i:i + 4]
        da /= 255.0
        oa = sa + da * (1 - sa)
        if oa <= 0:
            return
        m = lambda s, d: round((s * sa + d * da * (1 - sa)) / oa)
        self.px[i:i + 4] = bytes((m(r, dr), m(g, dg), m(b, db), round(oa * 255)))

    def fill_sdf(self, sdf, paint, box=None):
        """Paints every pixel whose centre lies inside sdf (negative inside), edges antialiased.
        paint is a colour or a function (x, y) -> colour."""
        x1, y1, x2, y2 = box or (0, 0, self.w - 1, self.h - 1)
        x1, y1 = max(0, int(x1)), max(0, int(y1))
        x2, y2 = min(self.w - 1, int(math.ceil(x2))), min(self.h - 1, int(math.ceil(y2)))
        fn = paint if callable(paint) else (lambda x, y: paint)
        for y in range(y1, y2 + 1):
            for x in range(x1, x2 + 1):
                d = sdf(x + 0.5, y + 0.5)
                cover = 0.5 - d
                if cover > 0:
                    self.blend(x, y, fn(x, y), cover)

    def rect(self, x1, y1, x2, y2, colour):
        for y in range(max(0, y1), min(self.h - 1, y2) + 1):
            for x in range(max(0, x1), min(self.w - 1, x2) + 1):
                self.blend(x, y, colour)

    def save(self, path):
        write_png(path, self.px, self.w, self.h)


def rbox(x1, y1, x2, y2, r):
    """Signed distance to the rounded box spanning the pixel area x1..x2, y1..y2 (edges of pixels)."""
    cx, cy = (x1 + x2) / 2.0, (y1 + y2) / 2.0
    hx, hy = (x2 - x1) / 2.0, (y2 - y1) / 2.0
    r = min(r, hx, hy)

    def sdf(x, y):
        qx, qy = abs(x - cx) - hx + r, abs(y - cy) - hy + r
        return math.hypot(max(qx, 0), max(qy, 0)) + min(max(qx, qy), 0) - r
    return sdf


def disc(cx, cy, r):
    return lambda x, y: math.hypot(x - cx, y - cy) - r


def ring(cx, cy, r, width):
    return lambda x, y: abs(math.hypot(x - cx, y - cy) - r) - width / 2.0


def seg(ax, ay, bx, by, width):
    """A stroke from a to b with round ends."""
    dx, dy = bx - ax, by - ay
    ll = dx * dx + dy * dy or 1e-9

    def sdf(x, y):
        t = max(0.0, min(1.0, ((x - ax) * dx + (y - ay) * dy) / ll))
        return math.hypot(x - ax - t * dx, y - ay - t * dy) - width / 2.0
    return sdf


def poly(points):
    """Signed distance to a polygon (even-odd inside test)."""
    n = len(points)

    def sdf(x, y):
        best = 1e9
        inside = False
        for i in range(n):
            (x1, y1), (x2, y2) = points[i], points[(i + 1) % n]
            dx, dy = x2 - x1, y2 - y1
            ll = dx * dx + dy * dy or 1e-9
            t = max(0.0, min(1.0, ((x - x1) * dx + (y - y1) * dy) / ll))
            best = min(best, math.hypot(x - x1 - t * dx, y - y1 - t * dy))
            if (y1 > y) != (y2 > y) and x < dx * (y - y1) / dy + x1:
                inside = not inside
        return -best if inside else best
    return sdf


def union(*sdfs):
    return lambda x, y: min(f(x, y) for f in sdfs)


def bbox(points, pad=1):
    xs, ys = [p[0] for p in points], [p[1] for p in points]
    return (min(xs) - pad, min(ys) - pad, max(xs) + pad, max(ys) + pad)


# ---------------------------------------------------------------------------
# Looks of the touch screen: (top colour, bottom colour, border colour)

LOOKS = {
    "normal": ("f8fafb", "d8dde2", "9ea3a8"),
    "pressed": ("2f73bb", "113c75", "0c2a52"),
    "active": ("5d9de0", "2d6bb2", "1f528b"),
    "disabled": ("f0f2f3", "e3e6e8", "c9cdd0"),
    "important": ("e6f0fb", "bcd4ef", "004d9f"),
    "error": ("ffe99a", "ffcc1a", "b38f00"),
    "error2": ("ffc285", "f0923a", "a65c17"),
    "green": ("bfe3b0", "6fc04d", "3c7f24"),
    "green2": ("8ccc72", "3f9a25", "2b6b18"),
    "dark": ("7b8ea3", "55677b", "36434f"),
    "grey": ("c9cdd0", "aeb3b7", "8b9094"),
    "light": ("ffffff", "eef1f3", "b8bcbf"),
    "paleblue": ("e4eef9", "c9dcf1", "7d9cc4"),
    "red": ("ef5a7d", "c8173f", "7d0b25"),
    "navy": ("29406f", "17284d", "0b1530"),
}


def button(w, h, look, radius=5, border=1, flat=False, corners_bg=None):
    top, bottom, edge = (rgb(c) for c in LOOKS[look])
    c = Canvas(w, h, corners_bg or (0, 0, 0, 0))
    c.fill_sdf(rbox(0, 0, w, h, radius), edge)
    inner = rbox(border, border, w - border, h - border, max(0, radius - border))
    if flat:
        c.fill_sdf(inner, mix(top, bottom, 0.5))
    else:
        c.fill_sdf(inner, lambda x, y: mix(top, bottom, y / max(1, h - 1)))
    # a soft highlight under the top edge
    if not flat and look not in ("disabled",):
        c.fill_sdf(rbox(border + 1, border, w - border - 1, border + 1, 0), (255, 255, 255, 70))
    return c


def tri(c, direction, cx, cy, size, colour):
    s = size / 2.0
    pts = {"up": [(cx - s, cy + s * 0.6), (cx, cy - s * 0.6), (cx + s, cy + s * 0.6)],
           "down": [(cx - s, cy - s * 0.6), (cx + s, cy - s * 0.6), (cx, cy + s * 0.6)],
           "left": [(cx + s * 0.6, cy - s), (cx + s * 0.6, cy + s), (cx - s * 0.6, cy)],
           "right": [(cx - s * 0.6, cy - s), (cx - s * 0.6, cy + s), (cx + s * 0.6, cy)]}[direction]
    c.fill_sdf(poly(pts), colour, bbox(pts))


def plus(c, cx, cy, size, colour, vertical=True):
    c.fill_sdf(seg(cx - size / 2, cy, cx + size / 2, cy, 3), colour, (cx - size, cy - 3, cx + size, cy + 3))
    if vertical:
        c.fill_sdf(seg(cx, cy - size / 2, cx, cy + size / 2, 3), colour, (cx - 3, cy - size, cx + 3, cy + size))


def dots_grid(c, x1, y1, x2, y2, rows, cols, colour, r=None):
    dx, dy = (x2 - x1) / cols, (y2 - y1) / rows
    r = r or min(dx, dy) * 0.36
    for i in range(rows):
        for j in range(cols):
            cx, cy = x1 + dx * (j + 0.5), y1 + dy * (i + 0.5)
            c.fill_sdf(disc(cx, cy, r), colour, (cx - r - 1, cy - r - 1, cx + r + 1, cy + r + 1))


def snowflake(c, cx, cy, r, colour, width=1.6):
    for k in range(3):
        a = math.pi / 3 * k
        dx, dy = math.cos(a) * r, math.sin(a) * r
        c.fill_sdf(seg(cx - dx, cy - dy, cx + dx, cy + dy, width), colour, (cx - r - 2, cy - r - 2, cx + r + 2, cy + r + 2))


def tube(c, x, y, w, h, colour, fill=None):
    c.fill_sdf(rbox(x, y, x + w, y + h, w / 2.0), colour, (x - 1, y - 1, x + w + 1, y + h + 1))
    c.fill_sdf(rbox(x + 1.5, y + 1.5, x + w - 1.5, y + h - 1.5, w / 2.0 - 1.5), fill or (255, 255, 255, 255),
               (x - 1, y - 1, x + w + 1, y + h + 1))
    c.rect(int(x) - 1, int(y), int(x + w), int(y) + 1, colour)


# ---------------------------------------------------------------------------
# The families

def actions(out):
    d = "03-actions/"
    # action button: three sizes
    for size in ((30, 103), (45, 103), (45, 157)):
        h, w = size
        pre = "h%db%d" % (h, w)
        variant = "" if h == 30 else "-normal"
        button(w, h, "normal").save(out + d + pre + variant + "_enabled.png")
        button(w, h, "disabled").save(out + d + pre + variant + "_disabled.png")
        button(w, h, "pressed").save(out + d + pre + "_selected.png")
        button(w, h, "grey" if w == 157 else "active").save(out + d + pre + "_active.png")
        if h == 45:
            button(w, h, "important", border=2).save(out + d + pre + "-important_enabled.png")
            button(w, h, "disabled", border=2).save(out + d + pre + "-important_disabled.png")
    # login / logout
    c = button(103, 30, "navy")
    c.save(out + d + "h30b103-loginlogout.png")
    button(103, 30, "pressed").save(out + d + "h30b103-log_selected.png")
    # batch details (30 x 56)
    button(56, 30, "light").save(out + d + "h30b56-batch_loaded_details_enabled.png")
    button(56, 30, "error").save(out + d + "h30b56-batch_loaded_details_error.png")
    button(56, 30, "pressed").save(out + d + "h30b56-batch_loaded_details_selected.png")
    button(56, 30, "disabled", flat=True).save(out + d + "h30b56-batch_empty_details_disabled.png")
    button(56, 30, "disabled").save(out + d + "h30b56-batch_loaded_details_disabled.png")
    # assign / remove arrow (45 x 49, a 7-pixel frame around a left-pointing arrow)
    for state, look, arrow in (("selected", "paleblue", "1b3067"), ("enabled", "normal", "404447"),
                               ("disabled", "grey", "ffffff")):
        c = button(49, 45, look, radius=6)
        pts = [(12, 22.5), (24, 11), (24, 17.5), (37, 17.5), (37, 27.5), (24, 27.5), (24, 34)]
        c.fill_sdf(poly(pts), rgb(arrow), bbox(pts))
        c.save(out + d + "h45b49-right_to_left_%s.png" % state)
    # action buttons on light backgrounds
    button(72, 30, "normal").save(out + d + "h30b72-light-normal_enabled.png")
    button(72, 30, "pressed").save(out + d + "h30b72-light_selected.png")
    button(72, 30, "important", border=2).save(out + d + "h30b72-light-important_enabled.png")
    button(151, 30, "normal").save(out + d + "h30b151-light_enabled.png")
    button(151, 30, "pressed").save(out + d + "h30b151-light_selected.png")


def dialog(out):
    c = Canvas(16, 16)
    pts = [(0.6, 15.2), (8.0, 0.8), (15.4, 15.2)]
    c.fill_sdf(poly(pts), rgb("8a5a00"))
    pts = [(2.4, 14.1), (8.0, 3.2), (13.6, 14.1)]
    c.fill_sdf(poly(pts), rgb("f5b400"))
    c.rect(7, 6, 8, 10, rgb("000000"))
    c.rect(7, 12, 8, 13, rgb("000000"))
    c.save(out + "16-dialog/symbol-warning.png")


BATCH_W, BATCH_H = 110, 70


def batch_image(look, kind):
    c = button(BATCH_W, BATCH_H, look, radius=6)
    ink = (255, 255, 255, 110) if look in ("pressed", "active", "dark", "navy", "green2", "red", "error2") \
        else (0, 0, 0, 60)
    if kind == "carrier":
        for i in range(4):
            tube(c, 74 + i * 8, 38, 6, 26, ink, (0, 0, 0, 0))
    elif kind == "plate":
        c.fill_sdf(rbox(72, 40, 104, 64, 3), ink, (70, 38, 106, 66))
        dots_grid(c, 74, 42, 102, 62, 3, 4, (255, 255, 255, 150) if ink[0] == 0 else (0, 0, 0, 70))
    return c


def batches(out):
    d = out + "04-batches/"
    batch_image("pressed", "").save(d + "00-batch_selected.png")
    batch_image("active", "").save(d + "19-batch_active.png")
    batch_image("disabled", "").save(d + "01-batch_RTL.png")
    batch_image("pressed", "carrier").save(d + "00-batch_carrier_selected.png")
    batch_image("pressed", "plate").save(d + "00-batch_plate_selected.png")
    batch_image("active", "carrier").save(d + "19-batch_carrier_active.png")
    batch_image("active", "plate").save(d + "19-batch_plate_active.png")
    pairs = [("02", "03", "RTO", "paleblue"), ("04", "05", "V", "light"), ("06", "07", "RTR", "green"),
             ("08", "09", "R", "green"), ("10", "11", "C", "green2"), ("12", "13", "LWE", "error"),
             ("14", "15", "P", "error2"), ("16", "17", "S", "red")]
    for carrier, plate, name, look in pairs:
        batch_image(look, "carrier").save(d + "%s-batch_carrier-%s.png" % (carrier, name))
        batch_image(look, "plate").save(d + "%s-batch_plate-%s.png" % (plate, name))
    batch_image("important", "plate").save(d + "18-batch_plate-StartWorkflow.png")


def cursor_keys(out):
    d = out + "28-directionctrl/"
    for name in ("left", "right", "up", "down", "minus", "plus"):
        for state, look, ink in (("enabled", "normal", "404447"), ("disabled", "disabled", "abafb2"),
                                 ("selected", "pressed", "fefefe")):
            c = button(33, 33, look, radius=5)
            if name in ("left", "right", "up", "down"):
                tri(c, name, 16.5, 16.5, 14, rgb(ink))
            else:
                plus(c, 16.5, 16.5, 14, rgb(ink), vertical=(name == "plus"))
            c.save(d + "%s_%s.png" % (name, state))


DRAWER_W, DRAWER_H = 60, 100


def drawer(look, kind, side=None):
    c = Canvas(DRAWER_W, DRAWER_H)
    shape = rbox(0, 0, DRAWER_W, DRAWER_H, 7)
    if side == "l":
        pts = [(0, 14), (14, 0), (DRAWER_W, 0), (DRAWER_W, DRAWER_H), (14, DRAWER_H), (0, DRAWER_H - 14)]
        shape = poly(pts)
    elif side == "r":
        pts = [(0, 0), (DRAWER_W - 14, 0), (DRAWER_W, 14), (DRAWER_W, DRAWER_H - 14), (DRAWER_W - 14, DRAWER_H),
               (0, DRAWER_H)]
        shape = poly(pts)
    top, bottom, edge = (rgb(x) for x in LOOKS[look])
    c.fill_sdf(shape, edge)
    c.fill_sdf(lambda x, y: shape(x, y) + 1.0, lambda x, y: mix(top, bottom, y / DRAWER_H))
    # the handle of the drawer
    c.fill_sdf(rbox(18, DRAWER_H - 18, DRAWER_W - 18, DRAWER_H - 12, 3), (255, 255, 255, 150))
    return c


def drawers(out):
    d = out + "14-drawers/"
    states = [("enabled", "dark"), ("active", "active"), ("error1", "red"), ("error2", "error2"),
              ("disabled", "grey"), ("selected", "navy"), ("completed1", "green2"), ("completed2", "green")]
    numbers = {"S": (1, 2, 4, 3, 17), "C": (5, 6, 8, 7, 18), "W": (9, 10, 12, 11, 19), "E": (13, 14, 16, 15, 20)}
    for kind, (en, ac, er, di, se) in numbers.items():
        look = dict(states)
        drawer(look["enabled"], kind).save(d + "%02d-drawer-%s_enabled.png" % (en, kind))
        drawer(look["active"], kind).save(d + "%02d-drawer-%s_active.png" % (ac, kind))
        drawer(look["error1"], kind).save(d + "%02d-drawer-%s_error1.png" % (er, kind))
        drawer(look["error2"], kind).save(d + "%02d-drawer-%s_error2.png" % (er, kind))
        drawer(look["disabled"], kind).save(d + "%02d-drawer-%s_disabled.png" % (di, kind))
        drawer(look["selected"], kind).save(d + "%02d-drawer-%s_selected.png" % (se, kind))
    drawer("green2", "E").save(d + "21-drawer-E_completed1.png")
    drawer("green", "E").save(d + "21-drawer-E_completed2.png")
    for side, kind in (("l", "AI"), ("r", "AO")):
        for state, look in states:
            if state.startswith("completed") and kind == "AI":
                continue
            drawer(look, kind, side).save(d + "%s-drawer-%s_%s.png" % (side, kind, state))
    drawer("grey", "AI", "l").save(d + "l-drawer-AI_disconnected1.png")
    drawer("dark", "AI", "l").save(d + "l-drawer-AI_disconnected2.png")


def switches(out):
    d = out + "17-switch/"
    # eluate option switch (33 x 151) with a small sign in the left 27 pixels
    def eluate(look, sign, ink):
        c = button(151, 33, look, radius=6)
        if sign == "closely":
            dots_grid(c, 6, 9, 22, 25, 4, 4, ink, 1.5)
        elif sign == "columns":
            for i in range(3):
                c.rect(7 + i * 6, 9, 9 + i * 6, 24, ink)
        elif sign == "segments":
            for i in range(2):
                for j in range(2):
                    c.rect(7 + j * 9, 9 + i * 9, 13 + j * 9, 15 + i * 9, ink)
        else:
            snowflake(c, 14, 16.5, 7, ink)
            if sign == "cooling-off":
                c.fill_sdf(seg(6, 25, 22, 8, 1.8), ink, (4, 6, 24, 27))
        return c
    for sign in ("closely", "columns", "segments"):
        eluate("active", sign, rgb("ffffff")).save(d + "h33b151-switch_%s_active.png" % sign)
        eluate("pressed", sign, rgb("fefefe")).save(d + "h33b151-switch_%s_selected.png" % sign)
        eluate("normal", sign, rgb("404447")).save(d + "h33b151-switch_%s_enabled.png" % sign)
        eluate("disabled", sign, rgb("abafb2")).save(d + "h33b151-switch_%s_disabled.png" % sign)
    for sign in ("cooling-on", "cooling-off"):
        eluate("active", sign, rgb("ffffff")).save(d + "h33b151-switch_%s_active.png" % sign)
        eluate("pressed", sign, rgb("fefefe")).save(d + "h33b151-switch_%s_selected.png" % sign)
        eluate("normal", sign, rgb("404447")).save(d + "h33b151-switch_%s_enabled.png" % sign)

    # switch buttons: stretched from the 20 columns at each end and the middle column,
    # the lamp sits in the left end
    def switch(w, h, look, lamp=None, bg=None):
        c = button(w, h, look, radius=6, corners_bg=bg)
        if lamp:
            c.fill_sdf(disc(11, h / 2.0, 4.5), rgb("404447", 90), (4, 0, 19, h))
            c.fill_sdf(disc(11, h / 2.0, 3.5), rgb(lamp), (4, 0, 19, h))
        return c
    switch(151, 33, "active", "ffffff").save(d + "white_switch_active.png")
    switch(151, 33, "pressed", "9fc3ea").save(d + "white_switch_selected.png")
    switch(151, 33, "disabled", "e3e6e8").save(d + "white_switch_disabled.png")
    switch(151, 33, "light", "c9cdd0").save(d + "white_switch_enabled.png")
    switch(151, 33, "active", "ffffff").save(d + "grey-switch_active.png")
    switch(151, 33, "pressed", "9fc3ea").save(d + "grey-switch_selected.png")
    switch(151, 33, "disabled", "e3e6e8").save(d + "grey-switch_disabled.png")
    switch(151, 33, "normal", "b8bcbf").save(d + "grey-switch_enabled.png")
    switch(151, 33, "green", "2b7a12").save(d + "grey-switch_active_green.png")
    switch(151, 33, "normal", "8fd070").save(d + "grey-switch_enabled_green.png")
    button(101, 33, "error", radius=6).save(d + "h33b101_rack_error.png")
    # dark switches (28 x 70)
    switch(70, 28, "grey").save(d + "dark-switch_selected.png")
    switch(70, 28, "disabled").save(d + "dark-switch_disabled.png")
    switch(70, 28, "light").save(d + "dark-switch_enabled.png")
    switch(70, 28, "pressed").save(d + "dark-switch_active.png")
    switch(70, 28, "light", "5cb639").save(d + "dark-switch_active_green.png")
    switch(70, 28, "green2").save(d + "dark-switch_enabled_green.png")
    # light switches (30 x 151) on white, and the same on dark grey
    dark_bg = rgb("75797c")
    switch(151, 30, "pressed", "9fc3ea").save(d + "h30b151-light-switch_selected.png")
    switch(151, 30, "light", "c9cdd0").save(d + "h30b151-light-switch_enabled.png")
    switch(151, 30, "light", "5cb639").save(d + "h30b151-light-switch_enabled_green.png")
    switch(151, 30, "pressed", "9fc3ea", dark_bg).save(d + "h30b151-dark-switch_selected.png")
    switch(151, 30, "dark", "9ea3a8", dark_bg).save(d + "h30b151-dark-switch_enabled.png")
    switch(151, 30, "green2", "bfe3b0", dark_bg).save(d + "h30b151-dark-switch_enabled_green.png")


def samples(out):
    d = out + "05-samples/"
    button(151, 30, "normal").save(d + "h30b151-select_enabled.png")
    button(151, 30, "pressed").save(d + "h30b151-select_selected.png")
    button(151, 30, "active").save(d + "h30b151-select_active.png")
    button(151, 30, "disabled").save(d + "h30b151-select_disabled.png")

    def sample(w, look, mark=None):
        c = button(w, 45, look, radius=4)
        if mark:
            c.fill_sdf(rbox(3, 4, 7, 41, 2), rgb(mark), (2, 3, 8, 42))
        return c
    for w in (151, 155):
        p = "h45b%d-sample-" % w
        sample(w, "grey").save(d + p + "empty.png")
        sample(w, "light").save(d + p + "enabled.png")
        sample(w, "paleblue", "1562ad").save(d + p + "active.png")
        sample(w, "error").save(d + p + "error_passive.png")
        sample(w, "error2", "a65c17").save(d + p + "error_active.png")
    sample(155, "green").save(d + "h45b155-sample-passive_assigned.png")
    sample(155, "green", "2b6b18").save(d + "h45b155-sample-active_assigned.png")

    # icons, 15 x 17
    def icon():
        return Canvas(15, 17)
    for n, line in ((1, (2, 4)), (2, (9, 12))):
        c = icon()
        for i, wdt in enumerate((1, 2, 1, 1, 2, 1, 2, 1)):
            x = 1 + i * 1.7
            c.rect(int(x), 2, int(x) + wdt - 1, 14, rgb("404447"))
        c.rect(0, line[0], 14, line[1], rgb("1562ad", 160))
        c.save(d + "icon-barcode_line%d.png" % n)
    for state, colour in (("default", "404447"), ("error", "c8173f")):
        c = icon()          # a pencil: the id was edited by hand
        pts = [(2, 15), (2.5, 11.5), (11, 2), (14, 5), (5.5, 14.5)]
        c.fill_sdf(poly(pts), rgb(colour), bbox(pts))
        c.fill_sdf(poly([(3.8, 12.2), (11, 4.2), (12.2, 5.4), (5, 13.4)]), rgb("ffffff"), (2, 2, 14, 15))
        c.save(d + "icon-hand_%s.png" % state)
        c = icon()
        tube(c, 4.5, 1, 6, 15, rgb(colour), rgb("ffffff"))
        c.rect(6, 9, 8, 13, rgb(colour))
        c.save(d + "icon-tube_%s.png" % state)
        c = icon()
        c.fill_sdf(disc(7.5, 8.5, 6.5), rgb(colour), (0, 1, 15, 16))
        c.fill_sdf(disc(7.5, 8.5, 4.8), rgb("ffffff"), (0, 1, 15, 16))
        c.fill_sdf(seg(7.5, 5.5, 7.5, 11.5, 1.6), rgb(colour), (5, 4, 10, 13))
        c.save(d + "icon-ic_%s.png" % state)
    c = icon()
    c.fill_sdf(rbox(2, 1, 13, 16, 1.5), rgb("404447"))
    c.fill_sdf(rbox(3, 2, 12, 15, 1), rgb("ffffff"))
    for y in (5, 8, 11):
        c.rect(5, y, 10, y, rgb("404447"))
    c.save(d + "icon-script_default.png")


def keyboard(out):
    d = out + "07-keyboard/"
    # keys are 33 high: default 41 wide, the wide keys 81, space 241
    def key(w, look, sign=None, ink=None):
        c = button(w, 33, look, radius=4)
        if sign == "shift":
            pts = [(w - 16, 16), (w - 10, 8), (w - 4, 16), (w - 7.5, 16), (w - 7.5, 24), (w - 12.5, 24), (w - 12.5, 16)]
            c.fill_sdf(poly(pts), ink, bbox(pts))
        elif sign == "caps":
            pts = [(w - 16, 14), (w - 10, 7), (w - 4, 14), (w - 7.5, 14), (w - 7.5, 20), (w - 12.5, 20), (w - 12.5, 14)]
            c.fill_sdf(poly(pts), ink, bbox(pts))
            c.rect(w - 13, 23, w - 8, 25, ink)
        elif sign == "del":
            pts = [(6, 16.5), (13, 9), (28, 9), (28, 24), (13, 24)]
            c.fill_sdf(poly(pts), ink, bbox(pts))
        elif sign == "alt":
            c.fill_sdf(disc(w - 10, 16.5, 3), ink, (w - 15, 11, w - 5, 22))
        return c
    key(81, "normal", "shift", rgb("404447")).save(d + "shift_passive.png")
    key(81, "active", "shift", rgb("ffffff")).save(d + "shift_active.png")
    key(81, "pressed", "shift", rgb("ffffff")).save(d + "shift_selected.png")
    key(81, "normal", "caps", rgb("404447")).save(d + "caps_passive.png")
    key(81, "active", "caps", rgb("ffffff")).save(d + "caps_active.png")
    key(81, "pressed", "caps", rgb("ffffff")).save(d + "caps_selected.png")
    key(81, "normal", "alt", rgb("404447")).save(d + "alt_passive.png")
    key(81, "active", "alt", rgb("ffffff")).save(d + "alt_active.png")
    key(81, "paleblue").save(d + "wide_selected.png")
    key(81, "normal").save(d + "wide_enabled.png")
    key(81, "disabled").save(d + "wide_disabled.png")
    key(81, "normal", "del", rgb("545454")).save(d + "del_enabled.png")
    key(81, "paleblue", "del", rgb("0051fe")).save(d + "h33b81-switch_selected.png")
    key(81, "disabled", "del", rgb("c9cdd0")).save(d + "h33b81-switch_disabled.png")
    key(41, "normal").save(d + "default_enabled.png")
    key(41, "pressed").save(d + "default_selected.png")
    key(41, "disabled").save(d + "default_disabled.png")
    key(241, "normal").save(d + "space_enabled.png")
    key(241, "pressed").save(d + "space_selected.png")
    key(241, "disabled").save(d + "space_disabled.png")


def scroll_list(out):
    d = out + "08-scroll-list/"
    for direction in ("up", "down"):
        for state, look, ink in (("enabled", "normal", "25292c"), ("selected", "pressed", "ffffff"),
                                 ("disabled", "disabled", "c9cdd0")):
            c = button(81, 33, look, radius=5)
            tri(c, direction, 40.5, 16.5, 18, rgb(ink))
            c.save(d + "%s_%s.png" % (direction, state))
    # list buttons, 50 x 145
    W, H = 145, 50

    def entry(look, group=None, grouped=False, ink=None):
        c = button(W, H, look, radius=4)
        if grouped:
            c.rect(3, 8, 4, H - 9, ink)
        if group:
            tri(c, group, 11, 25, 9, ink)
        return c
    entry("paleblue", "down", ink=rgb("404447")).save(d + "submenu_active.png")
    entry("normal", "right", ink=rgb("404447")).save(d + "submenu_passive.png")
    entry("pressed", "down", ink=rgb("ffffff")).save(d + "submenu-active_selected.png")
    entry("pressed", "right", ink=rgb("ffffff")).save(d + "submenu-passive_selected.png")
    entry("active").save(d + "button_active.png")
    entry("active", grouped=True, ink=rgb("ffffff", 180)).save(d + "button_active-g.png")
    entry("light").save(d + "button_enabled.png")
    entry("disabled").save(d + "button_disabled.png")
    entry("light", grouped=True, ink=rgb("9ea3a8")).save(d + "button_enabled-g.png")
    entry("disabled", grouped=True, ink=rgb("c9cdd0")).save(d + "button_disabled-g.png")
    entry("pressed").save(d + "button_selected.png")
    entry("grey").save(d + "button_empty.png")
    entry("important", grouped=True, ink=rgb("6e3e6d")).save(d + "button_marker.png")


def specials(out):
    d = out + "09-specials_report-mainmenu/"
    button(181, 45, "important", radius=6, border=2).save(d + "h45b181-main-menu_enabled.png")
    button(181, 45, "pressed", radius=6).save(d + "h45b181-select_selected.png")
    button(181, 45, "disabled", radius=6).save(d + "h45b181-select_disabled.png")
    button(181, 45, "light", radius=6).save(d + "h45b181-select_active.png")
    button(181, 45, "normal", radius=6).save(d + "h45b181-select_enabled.png")
    d = out + "15-status-maintenance/"
    for name, look, sign in (("01_status_ok", "green2", "ok"), ("03_status_selected", "paleblue", "ok"),
                             ("02_status_error1", "error", "error"), ("02_status_error2", "error2", "error")):
        c = button(151, 45, look, radius=6)
        ink = (255, 255, 255, 230) if look == "green2" else rgb("02174e")
        if sign == "ok":
            c.fill_sdf(union(seg(10, 23, 15, 29, 3), seg(15, 29, 25, 15, 3)), ink, (6, 10, 29, 33))
        else:
            c.fill_sdf(seg(17, 12, 17, 26, 3.4), ink, (12, 8, 22, 30))
            c.fill_sdf(disc(17, 32, 2), ink, (12, 28, 22, 36))
        c.save(d + name + ".png")


def wizard(out):
    d = out + "19-wizard/"
    c = Canvas(10, 3, rgb("1b316a"))
    c.rect(9, 0, 9, 2, rgb("ffffff"))
    c.save(d + "progress_done.png")
    c = Canvas(10, 3, rgb("b9bdc0"))
    c.rect(9, 0, 9, 2, rgb("ffffff"))
    c.save(d + "progress_todo.png")


def plates(out):
    d = out + "10-plates/"
    W, H = 60, 40
    wells = {"ordered": "5d9de0", "running": "f0923a", "completed": "5cb639", "empty": "ffffff"}
    for fmt, rows, cols in (("24", 4, 6), ("96", 8, 12)):
        for state, colour in wells.items():
            for shade, body, edge in (("light", "e1e5e8", "9ea3a8"), ("dark", "75797c", "404447")):
                c = Canvas(W, H)
                c.fill_sdf(rbox(0, 0, W, H, 4), rgb(edge))
                c.fill_sdf(rbox(1, 1, W - 1, H - 1, 3), rgb(body))
                dots_grid(c, 4, 4, W - 4, H - 4, rows, cols, rgb(colour))
                c.save(d + "%swell_%s-%s.png" % (fmt, state, shade))
        c = Canvas(W, H)
        c.fill_sdf(rbox(0, 0, W, H, 4), rgb("9ea3a8"))
        c.fill_sdf(rbox(1, 1, W - 1, H - 1, 3), rgb("d3d7da"))
        dots_grid(c, 4, 4, W - 4, H - 4, rows, cols, rgb("b8bcbf"))
        c.fill_sdf(union(seg(8, 6, W - 8, H - 6, 4), seg(W - 8, 6, 8, H - 6, 4)), rgb("c8173f"))
        c.save(d + "blocked-%swell.png" % fmt)


def slots(out):
    d = out + "11-slots/"
    c = Canvas(20, 16)
    c.fill_sdf(rbox(0, 0, 20, 16, 3), rgb("7d9cc4"))
    c.fill_sdf(rbox(1, 1, 19, 15, 2), rgb("dbe7f5"))
    c.save(d + "batch-number.png")
    c = Canvas(14, 16)
    for x in (3, 7, 11):
        c.fill_sdf(disc(x, 11, 1.3), rgb("404447"), (0, 8, 14, 14))
    c.save(d + "batch-gap.png")


def cooling(out):
    d = out + "23-cooling/"
    c = button(33, 33, "active", radius=5)
    snowflake(c, 16.5, 16.5, 9, rgb("ffffff"), 2)
    c.save(d + "toggle-cooling-active.png")
    c = button(33, 33, "normal", radius=5)
    snowflake(c, 16.5, 16.5, 9, rgb("75797c"), 2)
    c.save(d + "toggle-cooling-inactive.png")
    # rack temperature indicator, 19 x 55
    for name, colour in (("okay", "5cb639"), ("warning", "ffcc1a"), ("off", "b8bcbf")):
        c = Canvas(19, 55)
        c.fill_sdf(rbox(4, 1, 15, 54, 5.5), rgb("75797c"))
        c.fill_sdf(rbox(5, 2, 14, 53, 4.5), rgb("ffffff"))
        c.fill_sdf(rbox(6, 3, 13, 52, 3.5), rgb(colour))
        c.save(d + "cooling-%s.png" % name)
    # cooling positions of the reaction module, 186 x 127
    for name, look, sign in (("position-active-normal", "paleblue", "1562ad"),
                             ("position-active-warning", "error", "8a5a00"),
                             ("position-passive-normal", "light", "9ea3a8"),
                             ("position-disabled", "disabled", "c9cdd0")):
        c = plate_slot(look)
        snowflake(c, 170, 111, 8, rgb(sign), 2)
        c.save(d + name + ".png")


def plate_slot(look, w=186, h=127):
    c = button(w, h, look, radius=8, flat=True)
    top, bottom, edge = (rgb(x) for x in LOOKS[look])
    c.fill_sdf(rbox(4, 4, w - 4, h - 4, 5), (255, 255, 255, 70), (3, 3, w - 3, h - 3))
    return c


def spindisc(look, w=186, h=200):
    c = Canvas(w, h)
    top, bottom, edge = (rgb(x) for x in LOOKS[look])
    r = min(w, h) / 2.0 - 2
    c.fill_sdf(disc(w / 2.0, h / 2.0, r), edge)
    c.fill_sdf(disc(w / 2.0, h / 2.0, r - 1.5), lambda x, y: mix(top, bottom, y / h))
    c.fill_sdf(disc(w / 2.0, h / 2.0, 14), edge)
    c.fill_sdf(disc(w / 2.0, h / 2.0, 12), (255, 255, 255, 255))
    return c


def input_format(out):
    d = out + "21-input_format/"
    for name, look in (("passive", "light"), ("disabled", "disabled"), ("enabled", "paleblue"),
                       ("selected", "active"), ("incomplete-enabled", "error"), ("incomplete-selected", "error2")):
        plate_slot(look).save(d + "plate_%s.png" % name)
        spindisc(look).save(d + "spindisc_%s.png" % name)
    for name, rows, cols in (("icon-undefined", 0, 0), ("icon-24well", 4, 6), ("icon-96well", 8, 12)):
        c = Canvas(27, 19)
        c.fill_sdf(rbox(0, 0, 27, 19, 2.5), rgb("404447"))
        c.fill_sdf(rbox(1, 1, 26, 18, 1.5), rgb("ffffff"))
        if rows:
            dots_grid(c, 2, 2, 25, 17, rows, cols, rgb("1562ad"), 0.9 if rows == 8 else 1.3)
        else:
            c.fill_sdf(ring(13.5, 7.5, 3, 1.6), rgb("404447"), (8, 2, 19, 12))
            c.rect(10, 6, 11, 8, rgb("ffffff"))
            c.rect(13, 10, 14, 12, rgb("404447"))
            c.rect(13, 14, 14, 15, rgb("404447"))
        c.save(d + name + ".png")
    for kind in ("input", "reagent"):
        for state, look, ink in (("active", "active", "ffffff"), ("enabled", "normal", "404447")):
            c = button(37, 33, look, radius=5)
            if kind == "input":
                tube(c, 15, 6, 7, 21, rgb(ink), (0, 0, 0, 0))
            else:
                c.fill_sdf(rbox(11, 12, 26, 27, 3), rgb(ink), (10, 11, 27, 28))
                c.fill_sdf(rbox(15, 6, 22, 13, 1), rgb(ink), (14, 5, 23, 14))
            c.save(d + "switch-to-%s_%s.png" % (kind, state))


def worklist(out):
    d = out + "30-worklist/"
    for name, edited in (("icon-wl", False), ("icon-wl-edited", True)):
        c = Canvas(15, 17)
        c.fill_sdf(rbox(1, 1, 14, 16, 1.5), rgb("abafb2"))
        for y in (5, 8, 11):
            c.rect(3, y, 11, y, rgb("ffffff"))
        c.rect(3, 14, 8, 14, rgb("ffffff"))
        if edited:
            c.fill_sdf(disc(12, 13, 3.2), rgb("ffcc1a"), (7, 8, 15, 17))
        c.save(d + name + ".png")


def jov_slots(out):
    d = out + "31-jov-slot/"
    for name, look in (("slot_disabled", "disabled"), ("slot_passive", "light"), ("slot_enabled", "paleblue"),
                       ("slot_incomplete-enabled", "error"), ("slot_selected", "active"),
                       ("slot_incomplete-selected", "error2")):
        c = button(219, 94, look, radius=8, flat=True)
        c.fill_sdf(rbox(3, 3, 216, 91, 6), (255, 255, 255, 60), (2, 2, 217, 92))
        c.save(d + name + ".png")
    c = Canvas(5, 16)
    c.fill_sdf(poly([(0, 4), (5, 8), (0, 12)]), rgb("1b3067"))
    c.save(d + "prompt.png")
    c = Canvas(24, 24)                         # locked
    c.fill_sdf(ring(12, 9, 5, 2.4), rgb("404447"), (5, 2, 19, 16))
    c.fill_sdf(rbox(5, 10, 19, 22, 2), rgb("404447"))
    c.fill_sdf(disc(12, 15.5, 1.8), rgb("ffffff"), (9, 12, 15, 19))
    c.save(d + "icon-locked.png")
    c = Canvas(24, 24)                         # removable
    pts = [(12, 2), (20, 10), (15, 10), (15, 17), (9, 17), (9, 10), (4, 10)]
    c.fill_sdf(poly(pts), rgb("5cb639"), bbox(pts))
    c.rect(4, 19, 19, 21, rgb("404447"))
    c.save(d + "icon-removable.png")


def loading_instructions(out):
    d = out + "20-loading-instructions/"
    for name, fill, edge in (("RackInformationCtrl", "e1e5e8", "9ea3a8"),
                             ("RackInformationCtrlYellow", "fff2c6", "d9b84a")):
        c = Canvas(120, 120)
        c.fill_sdf(rbox(0, 0, 120, 120, 12), rgb(edge))
        c.fill_sdf(rbox(1, 1, 119, 119, 11), rgb(fill))
        c.fill_sdf(rbox(1, 1, 119, 3, 0), (255, 255, 255, 110), (0, 0, 120, 4))
        c.save(d + name + ".png")


def draw(out):
    out = out.rstrip("/") + "/"
    for family in (actions, dialog, batches, cursor_keys, drawers, switches, samples, keyboard, scroll_list,
                   specials, wizard, plates, slots, cooling, input_format, worklist, jov_slots,
                   loading_instructions):
        family(out)


if __name__ == "__main__":
    target = os.path.join(HERE, "tree")
    if len(sys.argv) == 3 and sys.argv[1] == "--out":
        target = sys.argv[2]
    draw(target)
