#!/usr/bin/env python3
"""Draws resources/images/gamut.png: the CIE 1931 xy chromaticity diagram behind the gamut plot.

The picture is 140 x 140 and uses the plot's own mapping (origin at pixel (5, 135), x = 1 at
131 pixels to the right, y = 1 at 130 pixels up), so the triangle and white point the plot
draws over it land on the right colours. Only the standard library is used.

    python3 tools/make_gamut_png.py [output.png]
"""
import math
import os
import struct
import sys
import zlib

SIZE = 140
ORIGIN_X, ORIGIN_Y = 5, SIZE - 5
SPAN_X, SPAN_Y = SIZE - 9, SIZE - 10
SUBSAMPLES = 4

# Spectral locus of the CIE 1931 2-degree standard observer: chromaticity (x, y) from 380 nm
# to 700 nm in 5 nm steps (beyond 700 nm the locus stays at the last point).
LOCUS = [
    (0.1741, 0.0050), (0.1740, 0.0050), (0.1738, 0.0049), (0.1736, 0.0049), (0.1733, 0.0048),
    (0.1730, 0.0048), (0.1726, 0.0048), (0.1721, 0.0048), (0.1714, 0.0051), (0.1703, 0.0058),
    (0.1689, 0.0069), (0.1669, 0.0086), (0.1644, 0.0109), (0.1611, 0.0138), (0.1566, 0.0177),
    (0.1510, 0.0227), (0.1440, 0.0297), (0.1355, 0.0399), (0.1241, 0.0578), (0.1096, 0.0868),
    (0.0913, 0.1327), (0.0687, 0.2007), (0.0454, 0.2950), (0.0235, 0.4127), (0.0082, 0.5384),
    (0.0039, 0.6548), (0.0139, 0.7502), (0.0389, 0.8120), (0.0743, 0.8338), (0.1142, 0.8262),
    (0.1547, 0.8059), (0.1929, 0.7816), (0.2296, 0.7543), (0.2658, 0.7243), (0.3016, 0.6923),
    (0.3373, 0.6589), (0.3731, 0.6245), (0.4087, 0.5896), (0.4441, 0.5547), (0.4788, 0.5202),
    (0.5125, 0.4866), (0.5448, 0.4544), (0.5752, 0.4242), (0.6029, 0.3965), (0.6270, 0.3725),
    (0.6482, 0.3514), (0.6658, 0.3340), (0.6801, 0.3197), (0.6915, 0.3083), (0.7006, 0.2993),
    (0.7079, 0.2920), (0.7140, 0.2859), (0.7190, 0.2809), (0.7230, 0.2770), (0.7260, 0.2740),
    (0.7283, 0.2717), (0.7300, 0.2700), (0.7311, 0.2689), (0.7320, 0.2680), (0.7327, 0.2673),
    (0.7334, 0.2666), (0.7340, 0.2660), (0.7344, 0.2656), (0.7346, 0.2654), (0.7347, 0.2653),
]


def to_pixel(x, y):
    """Chromaticity to continuous picture coordinates (pixel (i, j) covers i..i+1, j..j+1)."""
    return ORIGIN_X + x * SPAN_X, ORIGIN_Y - y * SPAN_Y


POLYGON = [to_pixel(x, y) for x, y in LOCUS]  # closed by the line of purples


def inside(px, py):
    """Even-odd test against the locus polygon."""
    hit = False
    n = len(POLYGON)
    for i in range(n):
        x1, y1 = POLYGON[i]
        x2, y2 = POLYGON[(i + 1) % n]
        if (y1 > py) != (y2 > py):
            if px < x1 + (py - y1) * (x2 - x1) / (y2 - y1):
                hit = not hit
    return hit


def edge_distance(px, py):
    best = float("inf")
    n = len(POLYGON)
    for i in range(n):
        x1, y1 = POLYGON[i]
        x2, y2 = POLYGON[(i + 1) % n]
        dx, dy = x2 - x1, y2 - y1
        length2 = dx * dx + dy * dy
        t = 0.0 if length2 == 0 else max(0.0, min(1.0, ((px - x1) * dx + (py - y1) * dy) / length2))
        best = min(best, math.hypot(px - (x1 + t * dx), py - (y1 + t * dy)))
    return best


def srgb_of(x, y):
    """Display colour of a chromaticity: XYZ at Y = 1 to linear sRGB, scaled to its brightest
    channel, gamma encoded and lightened a little so the grey plot lines stay readable."""
    if y <= 0:
        return (255, 255, 255)
    X, Y, Z = x / y, 1.0, (1 - x - y) / y
    rgb = [
        3.2406 * X - 1.5372 * Y - 0.4986 * Z,
        -0.9689 * X + 1.8758 * Y + 0.0415 * Z,
        0.0557 * X - 0.2040 * Y + 1.0570 * Z,
    ]
    rgb = [max(c, 0.0) for c in rgb]
    top = max(rgb) or 1.0
    out = []
    for c in rgb:
        c /= top
        c = 12.92 * c if c <= 0.0031308 else 1.055 * c ** (1 / 2.4) - 0.055
        out.append(0.8 * c + 0.2)
    return tuple(out)


def render():
    rows = []
    for j in range(SIZE):
        row = bytearray()
        for i in range(SIZE):
            acc = [0.0, 0.0, 0.0]
            for s in range(SUBSAMPLES):
                for t in range(SUBSAMPLES):
                    px = i + (s + 0.5) / SUBSAMPLES
                    py = j + (t + 0.5) / SUBSAMPLES
                    if inside(px, py):
                        c = srgb_of((px - ORIGIN_X) / SPAN_X, (ORIGIN_Y - py) / SPAN_Y)
                    else:
                        c = (1.0, 1.0, 1.0)
                    for k in range(3):
                        acc[k] += c[k]
            colour = [a / SUBSAMPLES ** 2 for a in acc]
            # A soft dark outline along the locus and the line of purples.
            d = edge_distance(i + 0.5, j + 0.5)
            if d < 1.0:
                shade = 0.55 + 0.45 * d
                colour = [c * shade for c in colour]
            row += bytes(max(0, min(255, round(c * 255))) for c in colour)
        rows.append(row)
    return rows


def write_png(path, rows):
    def chunk(tag, data):
        body = tag + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    raw = b"".join(b"\x00" + bytes(r) for r in rows)  # filter type 0 on every row
    header = struct.pack(">IIBBBBB", SIZE, SIZE, 8, 2, 0, 0, 0)  # 8-bit RGB
    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n")
        f.write(chunk(b"IHDR", header))
        f.write(chunk(b"IDAT", zlib.compress(raw, 9)))
        f.write(chunk(b"IEND", b""))


if __name__ == "__main__":
    here = os.path.dirname(os.path.abspath(__file__))
    target = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "resources", "images", "gamut.png")
    write_png(target, render())
