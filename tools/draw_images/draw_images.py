#!/usr/bin/env python3
"""Draws the embedded pictures of resources/images/ (plain line drawings, standard library only).

Run from anywhere: python3 tools/draw_images/draw_images.py
The PNG files are committed; this script only regenerates them.
"""
import math
import os
import struct
import zlib

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
OUT_DIR = os.path.join(ROOT, "resources", "images")


class Canvas:
    """RGBA canvas with anti-aliased shapes drawn from signed distance functions."""

    def __init__(self, width, height):
        self.width = width
        self.height = height
        self.px = [[(0.0, 0.0, 0.0, 0.0)] * width for _ in range(height)]

    def _blend(self, x, y, colour, coverage):
        r, g, b, a = colour
        a *= coverage
        if a <= 0.0:
            return
        dr, dg, db, da = self.px[y][x]
        out_a = a + da * (1.0 - a)
        if out_a <= 0.0:
            return
        k = da * (1.0 - a)
        self.px[y][x] = ((r * a + dr * k) / out_a, (g * a + dg * k) / out_a,
                         (b * a + db * k) / out_a, out_a)

    def shape(self, sdf, bbox, colour):
        """Fills the area where sdf(x, y) < 0; bbox = (x0, y0, x1, y1) bounds the work."""
        x0, y0, x1, y1 = bbox
        for y in range(max(0, int(y0) - 1), min(self.height, int(math.ceil(y1)) + 1)):
            for x in range(max(0, int(x0) - 1), min(self.width, int(math.ceil(x1)) + 1)):
                coverage = min(1.0, max(0.0, 0.5 - sdf(x + 0.5, y + 0.5)))
                if coverage > 0.0:
                    self._blend(x, y, colour, coverage)

    def rect(self, x0, y0, x1, y1, colour, radius=0.0):
        cx, cy = (x0 + x1) / 2.0, (y0 + y1) / 2.0
        hx, hy = (x1 - x0) / 2.0, (y1 - y0) / 2.0

        def sdf(x, y):
            qx = abs(x - cx) - hx + radius
            qy = abs(y - cy) - hy + radius
            outside = math.hypot(max(qx, 0.0), max(qy, 0.0))
            return outside + min(max(qx, qy), 0.0) - radius

        self.shape(sdf, (x0, y0, x1, y1), colour)

    def framed_rect(self, x0, y0, x1, y1, fill, line, width=2.0, radius=0.0):
        self.rect(x0, y0, x1, y1, line, radius)
        self.rect(x0 + width, y0 + width, x1 - width, y1 - width, fill, max(0.0, radius - width))

    def circle(self, cx, cy, r, colour):
        self.shape(lambda x, y: math.hypot(x - cx, y - cy) - r,
                   (cx - r, cy - r, cx + r, cy + r), colour)

    def save_png(self, path):
        raw = bytearray()
        for row in self.px:
            raw.append(0)  # filter type 0 for every scan line
            for r, g, b, a in row:
                raw += bytes((round(r), round(g), round(b), round(a * 255)))

        def chunk(tag, data):
            body = tag + data
            return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body))

        header = struct.pack(">IIBBBBB", self.width, self.height, 8, 6, 0, 0, 0)  # 8-bit RGBA
        with open(path, "wb") as f:
            f.write(b"\x89PNG\r\n\x1a\n")
            f.write(chunk(b"IHDR", header))
            f.write(chunk(b"IDAT", zlib.compress(bytes(raw), 9)))
            f.write(chunk(b"IEND", b""))


def rgb(r, g, b, a=1.0):
    return (float(r), float(g), float(b), a)


BODY = rgb(52, 62, 78)
BODY_LINE = rgb(22, 27, 36)
LID_LINE = rgb(84, 97, 117)
METAL = rgb(196, 200, 206)
METAL_LINE = rgb(96, 102, 110)
METAL_DARK = rgb(60, 64, 70)


def bnc(c, x, cy):
    """A BNC jack seen from above, sticking out of the right-hand wall at x."""
    c.framed_rect(x - 2, cy - 11, x + 12, cy + 11, METAL, METAL_LINE, 1.5, 2)
    c.framed_rect(x + 11, cy - 8, x + 26, cy + 8, METAL, METAL_LINE, 1.5, 2)
    for k in range(3):
        c.rect(x + 14 + 4 * k, cy - 8, x + 15 + 4 * k, cy + 8, METAL_LINE)


def draw_unknown():
    """Unknowna.png, 441 x 294: a closed converter box seen from above, USB socket on the left.

    The generic panel shows it in a 253-pixel-high label, so rows 0-20 and 274-293 are cut off;
    its white "USB" and name overlays fall on the box, its "Connected" text left of the socket.
    """
    c = Canvas(441, 294)
    left, top, right, bottom = 58, 40, 382, 254
    # Connectors first, so the box wall covers their roots.
    for cy in (92, 147, 202):
        bnc(c, right, cy)
    c.framed_rect(53, 154, 68, 182, METAL, METAL_LINE, 1.5, 2)  # USB-B socket shell
    c.rect(56, 159, 62, 177, METAL_DARK, 1)
    # Box, lid edge and corner screws.
    c.framed_rect(left, top, right, bottom, BODY, BODY_LINE, 2.5, 12)
    c.framed_rect(left + 9, top + 9, right - 9, bottom - 9, BODY, LID_LINE, 1.5, 7)
    for sx in (left + 18, right - 18):
        for sy in (top + 18, bottom - 18):
            c.circle(sx, sy, 5, LID_LINE)
            c.circle(sx, sy, 3.5, BODY)
            c.rect(sx - 3, sy - 0.6, sx + 3, sy + 0.6, LID_LINE)
    return c


def main():
    os.makedirs(OUT_DIR, exist_ok=True)
    draw_unknown().save_png(os.path.join(OUT_DIR, "Unknowna.png"))


if __name__ == "__main__":
    main()
