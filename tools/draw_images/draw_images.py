#!/usr/bin/env python3
"""Draws the embedded pictures of resources/images/ (plain line drawings, standard library only).

Run from anywhere: python3 tools/draw_images/draw_images.py
The PNG files are committed; this script only regenerates them, and the program's window icon in
resources/icons/ at the sizes a desktop shows it, drawn after resources/dalvor.svg. It also writes picture_marks.json
beside them: for each product picture the boxes of what it draws that a caption laid over the
picture must keep clear of ("marks": connectors, arrows, lamps, lettering) and the plates a
caption may stand on but not straddle ("plates": the converter body, the blocks of a diagram),
in picture pixels as [left, top, right, bottom]. The form tests check the captions against them.
"""
import contextlib
import functools
import json
import math
import os
import struct
import zlib

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
OUT_DIR = os.path.join(ROOT, "resources", "images")
ICON_DIR = os.path.join(ROOT, "resources", "icons")


class Canvas:
    """RGBA canvas with anti-aliased shapes drawn from signed distance functions."""

    def __init__(self, width, height):
        self.width = width
        self.height = height
        self.px = [[(0.0, 0.0, 0.0, 0.0)] * width for _ in range(height)]
        self.marks = []
        self.plates = []
        self._group = None  # the bounds of the shapes drawn in the open group

    @contextlib.contextmanager
    def group(self, kind):
        """Notes the bounds of everything drawn inside as one mark or plate ("marks", "plates");
        a group opened inside another adds to the outer one."""
        if self._group is not None:
            yield
            return
        self._group = [math.inf, math.inf, -math.inf, -math.inf]
        try:
            yield
        finally:
            x0, y0, x1, y1 = self._group
            self._group = None
            if x0 < x1 and y0 < y1:
                box = [math.floor(max(0, x0)), math.floor(max(0, y0)),
                       math.ceil(min(self.width, x1)), math.ceil(min(self.height, y1))]
                if kind == "plates":
                    # A plate covers the roots of the connectors drawn before it.
                    self.marks = [m for m in (uncovered(m, box) for m in self.marks) if m]
                getattr(self, kind).append(box)

    def _note(self, bbox):
        if self._group is not None:
            g = self._group
            g[0], g[1] = min(g[0], bbox[0]), min(g[1], bbox[1])
            g[2], g[3] = max(g[2], bbox[2]), max(g[3], bbox[3])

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

    def shape(self, sdf, bbox, colour, ink=None):
        """Fills the area where sdf(x, y) < 0; bbox = (x0, y0, x1, y1) bounds the work, ink (if
        tighter) the filled area. colour may be a function of the pixel's row (a gradient)."""
        self._note(ink or bbox)
        x0, y0, x1, y1 = bbox
        for y in range(max(0, int(y0) - 1), min(self.height, int(math.ceil(y1)) + 1)):
            row_colour = colour(y + 0.5) if callable(colour) else colour
            for x in range(max(0, int(x0) - 1), min(self.width, int(math.ceil(x1)) + 1)):
                coverage = min(1.0, max(0.0, 0.5 - sdf(x + 0.5, y + 0.5)))
                if coverage > 0.0:
                    self._blend(x, y, row_colour, coverage)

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

    def line(self, x0, y0, x1, y1, width, colour):
        """A straight stroke with round ends from (x0, y0) to (x1, y1)."""
        dx, dy = x1 - x0, y1 - y0
        length2 = dx * dx + dy * dy or 1.0

        def sdf(x, y):
            t = min(1.0, max(0.0, ((x - x0) * dx + (y - y0) * dy) / length2))
            return math.hypot(x - x0 - t * dx, y - y0 - t * dy) - width / 2.0

        pad = width
        half = width / 2.0
        self.shape(sdf, (min(x0, x1) - pad, min(y0, y1) - pad, max(x0, x1) + pad,
                         max(y0, y1) + pad), colour,
                   (min(x0, x1) - half, min(y0, y1) - half, max(x0, x1) + half,
                    max(y0, y1) + half))

    def polygon(self, points, colour, grow=0.0):
        """Fills the polygon through points, its outline moved out by grow (in by a negative
        one; the corners round as it grows)."""
        xs = [p[0] for p in points]
        ys = [p[1] for p in points]
        edges = list(zip(points, points[1:] + points[:1]))

        def sdf(x, y):
            nearest = math.inf
            inside = False
            for (ax, ay), (bx, by) in edges:
                dx, dy = bx - ax, by - ay
                t = min(1.0, max(0.0, ((x - ax) * dx + (y - ay) * dy) / (dx * dx + dy * dy)))
                nearest = min(nearest, math.hypot(x - ax - t * dx, y - ay - t * dy))
                if (ay > y) != (by > y) and x < ax + (y - ay) * dx / (dy or 1e-12):
                    inside = not inside
            return (-nearest if inside else nearest) - grow

        pad = max(grow, 0.0)
        self.shape(sdf, (min(xs) - pad, min(ys) - pad, max(xs) + pad, max(ys) + pad), colour)

    def mirrored(self):
        """A copy flipped left to right."""
        out = Canvas(self.width, self.height)
        out.px = [list(reversed(row)) for row in self.px]
        return out

    def save_png(self, path):
        """Writes the canvas as an 8-bit PNG: with a palette when it has at most 256 colours (a
        reader then keeps it at one byte a pixel), as RGBA otherwise."""
        rows = [[(round(r), round(g), round(b), round(a * 255)) for r, g, b, a in row]
                for row in self.px]
        # Translucent colours first, so the transparency table ends at the last of them.
        colours = sorted({px for row in rows for px in row}, key=lambda px: (px[3] == 255, px))

        def chunk(tag, data):
            body = tag + data
            return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body))

        chunks = []
        raw = bytearray()
        if len(colours) <= 256:
            index = {px: i for i, px in enumerate(colours)}
            for row in rows:
                raw.append(0)  # filter type 0 for every scan line
                raw += bytes(index[px] for px in row)
            colour_type = 3
            chunks.append((b"PLTE", b"".join(bytes(px[:3]) for px in colours)))
            alphas = bytes(px[3] for px in colours if px[3] != 255)
            if alphas:
                chunks.append((b"tRNS", alphas))
        else:
            for row in rows:
                raw.append(0)
                for px in row:
                    raw += bytes(px)
            colour_type = 6
        header = struct.pack(">IIBBBBB", self.width, self.height, 8, colour_type, 0, 0, 0)
        with open(path, "wb") as f:
            f.write(b"\x89PNG\r\n\x1a\n")
            f.write(chunk(b"IHDR", header))
            for tag, data in chunks:
                f.write(chunk(tag, data))
            f.write(chunk(b"IDAT", zlib.compress(bytes(raw), 9)))
            f.write(chunk(b"IEND", b""))


def uncovered(mark, plate):
    """What a plate drawn over mark leaves of it (where that is one box): the part beyond the
    plate's edge when the plate covers the mark's whole width or height; None if nothing."""
    mx0, my0, mx1, my1 = mark
    px0, py0, px1, py1 = plate
    if mx1 <= px0 or px1 <= mx0 or my1 <= py0 or py1 <= my0:
        return mark
    if py0 <= my0 and my1 <= py1:  # covered top to bottom: cut across
        if px0 <= mx0 and mx1 <= px1:
            return None
        if mx0 < px0 and mx1 <= px1:
            return [mx0, my0, px0, my1]
        if px0 <= mx0 and px1 < mx1:
            return [px1, my0, mx1, my1]
    if px0 <= mx0 and mx1 <= px1:  # covered side to side: cut down
        if my0 < py0 and my1 <= py1:
            return [mx0, my0, mx1, py0]
        if py0 <= my0 and py1 < my1:
            return [mx0, py1, mx1, my1]
    return mark


def mark(draw):
    """Notes what draw(c, ...) puts on canvas c as one mark that captions keep clear of."""
    @functools.wraps(draw)
    def marked(c, *args, **kwargs):
        with c.group("marks"):
            return draw(c, *args, **kwargs)
    return marked


def rgb(r, g, b, a=1.0):
    return (float(r), float(g), float(b), a)


BODY = rgb(52, 62, 78)
BODY_LINE = rgb(22, 27, 36)
LID_LINE = rgb(84, 97, 117)
METAL = rgb(196, 200, 206)
METAL_LINE = rgb(96, 102, 110)
METAL_DARK = rgb(60, 64, 70)


@mark
def bnc(c, x, cy):
    """A BNC jack seen from above, sticking out of the right-hand wall at x."""
    c.framed_rect(x - 2, cy - 11, x + 12, cy + 11, METAL, METAL_LINE, 1.5, 2)
    c.framed_rect(x + 11, cy - 8, x + 26, cy + 8, METAL, METAL_LINE, 1.5, 2)
    for k in range(3):
        c.rect(x + 14 + 4 * k, cy - 8, x + 15 + 4 * k, cy + 8, METAL_LINE)


@mark
def bnc_left(c, x, cy):
    """A BNC jack sticking out of the left-hand wall at x."""
    c.framed_rect(x - 12, cy - 11, x + 2, cy + 11, METAL, METAL_LINE, 1.5, 2)
    c.framed_rect(x - 26, cy - 8, x - 11, cy + 8, METAL, METAL_LINE, 1.5, 2)
    for k in range(3):
        c.rect(x - 15 - 4 * k, cy - 8, x - 14 - 4 * k, cy + 8, METAL_LINE)


@mark
def usb_left(c, x, cy):
    """A USB-B socket shell in the left-hand wall at x."""
    c.framed_rect(x - 5, cy - 14, x + 10, cy + 14, METAL, METAL_LINE, 1.5, 2)
    c.rect(x - 2, cy - 9, x + 4, cy + 9, METAL_DARK, 1)


@mark
def hdmi_right(c, x, cy, depth=16):
    """An HDMI socket seen from above, sticking out of the right-hand wall at x by depth (a
    shallow one where captions stand close to the wall)."""
    c.framed_rect(x - 2, cy - 11, x + depth, cy + 11, METAL, METAL_LINE, 1.5, 1.5)
    c.rect(x + depth - 4, cy - 8, x + depth - 1.5, cy + 8, METAL_DARK)


@mark
def rca_right(c, x, cy):
    """An analog audio jack sticking out of the right-hand wall at x."""
    c.framed_rect(x - 2, cy - 8, x + 9, cy + 8, METAL, METAL_LINE, 1.5, 2)
    c.framed_rect(x + 8, cy - 5, x + 18, cy + 5, METAL, METAL_LINE, 1.5, 1.5)


def box(c, left, top, right, bottom, screw_inset=18, screw_r=5.0, body=BODY, lid=LID_LINE):
    """The converter body seen from above: rounded outline, lid edge and corner screws."""
    with c.group("plates"):
        c.framed_rect(left, top, right, bottom, body, BODY_LINE, 2.5, 12)
    c.framed_rect(left + 9, top + 9, right - 9, bottom - 9, body, lid, 1.5, 7)
    for sx in (left + screw_inset, right - screw_inset):
        for sy in (top + screw_inset, bottom - screw_inset):
            c.circle(sx, sy, screw_r, lid)
            c.circle(sx, sy, screw_r - 1.5, body)
            c.rect(sx - screw_r + 2, sy - 0.6, sx + screw_r - 2, sy + 0.6, lid)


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
    with c.group("marks"):
        c.framed_rect(53, 154, 68, 182, METAL, METAL_LINE, 1.5, 2)  # USB-B socket shell
        c.rect(56, 159, 62, 177, METAL_DARK, 1)
    box(c, left, top, right, bottom)
    return c


# The two VOG pictures are 440 x 293 and shown unscaled in a 441 x 253 label at page (128, 2):
# picture pixel (x, y) lands at page (128 + x, y - 18). The box spans x 60-366, y 36-252, so the
# white captions of the forms fall on it and the status texts beside it stay on the page.
VOG_BOX = (60, 36, 366, 252)
VOG_INPUT_ROWS = (70, 115)  # SDI inputs on the left; the status lamp sits between them
VOG_USB_ROW = 165


def draw_vog():
    """Voga.png: SDI link A and B on the left, USB below them, HDMI and audio R, L on the right."""
    c = Canvas(440, 293)
    left, top, right, bottom = VOG_BOX
    for cy in VOG_INPUT_ROWS:
        bnc_left(c, left, cy)
    usb_left(c, left, VOG_USB_ROW)
    hdmi_right(c, right, 93)
    for cy in (156, 200):
        rca_right(c, right, cy)
    box(c, left, top, right, bottom, 14, 4.0)
    return c


@mark
def hdmi_left(c, x, cy):
    """An HDMI socket sticking out of the left-hand wall at x."""
    c.framed_rect(x - 16, cy - 11, x + 2, cy + 11, METAL, METAL_LINE, 1.5, 1.5)
    c.rect(x - 14.5, cy - 8, x - 12, cy + 8, METAL_DARK)


# The VOG-4K picture is 440 x 293 in the same 441 x 253 label: the HDMI output and USB on the
# left wall (their captions fall on the box, the output texts left of it on the page), the four
# SDI inputs on the right wall with a lamp below the end of each jack (page x 480) and their
# texts right of the picture.
VOG4K_BOX = (96, 36, 322, 252)
VOG4K_SDI_ROWS = (68, 114, 161, 208)


def quad_link_box(sdi_rows, hdmi_row, usb_row, logo, size=(440, 293)):
    """A quad-link converter: HDMI and USB on the left wall, four SDI jacks on the right."""
    c = Canvas(*size)
    left, top, right, bottom = VOG4K_BOX
    for cy in sdi_rows:
        bnc(c, right, cy)
    hdmi_left(c, left, hdmi_row)
    usb_left(c, left, usb_row)
    box(c, left, top, right, bottom, 14, 4.0)
    if logo:
        lid_logo(c, left, top, right)
    return c


def draw_vog4k():
    """Vog4ka.png: HDMI out and USB on the left, four SDI inputs on the right."""
    return quad_link_box(VOG4K_SDI_ROWS, 81, 163, False)


def draw_vog4k_plus():
    """Vog4k-plusa.png, 439 x 292: the VOG-4K's box with the lid logo; HDMI 2.0 out and USB on
    the left, four SDI inputs on the right."""
    return quad_link_box(VOG4K_SDI_ROWS, 81, 163, True, (439, 292))


# The PYX-4K picture is the VOG-4K's box in the same label: the HDMI input and USB on the left
# wall (the input texts right-aligned left of them on the page), the four SDI outputs on the
# right wall, each jack between its output's format and mapping texts (page x 530 on).
PYX4K_SDI_ROWS = (73, 120, 167, 214)


PYX4K_HDMI_ROW, PYX4K_USB_ROW = 73, 159


def draw_pyx4k():
    """Pyx4ka.png: HDMI in and USB on the left, four SDI outputs on the right, each named on the
    lid beside its connector (the form lays no captions over this picture)."""
    c = quad_link_box(PYX4K_SDI_ROWS, PYX4K_HDMI_ROW, PYX4K_USB_ROW, True)
    left, _, right, _ = VOG4K_BOX
    name_left(c, "HDMI IN", left + 16, PYX4K_HDMI_ROW)
    name_left(c, "USB", left + 16, PYX4K_USB_ROW)
    for k, cy in enumerate(PYX4K_SDI_ROWS):
        name_right(c, "SDI %d" % (k + 1), right - 16, cy)
    return c


def draw_pavor():
    """PAVOR.png: the VOG-4K's box; HDMI out, SDI out and USB on the left, four SDI inputs on
    the right (their captions and lamps where the VOG-4K has them)."""
    c = Canvas(440, 293)
    left, top, right, bottom = VOG4K_BOX
    for cy in VOG4K_SDI_ROWS:
        bnc(c, right, cy)
    hdmi_left(c, left, 68)
    bnc_left(c, left, 123)
    usb_left(c, left, 168)
    box(c, left, top, right, bottom, 14, 4.0)
    return c


# The VOG-12G picture is 440 x 293 in the same 441 x 253 label, picture point (c, r) at page
# point (128 + c, r - 18): the SDI input and loop and the optical input and loop on the left
# wall (their captions and lock lamps fall on the box, their texts left of it on the page), the
# HDMI output, the analog audio R and L and the USB socket on the right wall.
VOG12G_BOX = (96, 36, 345, 252)


@mark
def usb_right(c, x, cy):
    """A USB-B socket shell in the right-hand wall at x."""
    c.framed_rect(x - 10, cy - 14, x + 5, cy + 14, METAL, METAL_LINE, 1.5, 2)
    c.rect(x - 4, cy - 9, x + 2, cy + 9, METAL_DARK, 1)


def draw_vog12g():
    """Vog-12g.png: SDI in and loop, optical in and loop on the left; HDMI out, audio R, L and
    USB on the right."""
    c = Canvas(440, 293)
    left, top, right, bottom = VOG12G_BOX
    for cy in (61, 103):
        bnc_left(c, left, cy)
    for cy in (150, 172):
        fibre_left(c, left, cy)
    hdmi_right(c, right, 67)
    for cy in (132, 165):
        rca_right(c, right, cy)
    usb_right(c, right, 218)
    box(c, left, top, right, bottom, 14, 4.0)
    return c


# The PYX-12G picture is 441 x 253, picture point (c, r) at page point (128 + c, r + 2): SDI
# outputs 1 and 2 and the optical output on the left wall, their captions on the box; the HDMI
# input, the analog audio R and L and the USB socket on the right wall; the lock lamp on the box
# beside the HDMI input's caption.
PYX12G_BOX = (104, 20, 345, 240)


def draw_pyx12g():
    """Pyx-12g.png: SDI out 1 and 2 and the optical out on the left; HDMI in, audio R, L and USB
    on the right."""
    c = Canvas(441, 253)
    left, top, right, bottom = PYX12G_BOX
    for cy in (41, 83):
        bnc_left(c, left, cy)
    fibre_left(c, left, 148)
    hdmi_right(c, right, 47)
    for cy in (112, 145):
        rca_right(c, right, cy)
    usb_right(c, right, 198)
    box(c, left, top, right, bottom, 14, 4.0)
    return c


def draw_vog3d():
    """Vog3Da.png: SDI inputs 1 and 2 and USB on the left; SDI out, HDMI and audio R, L right."""
    c = Canvas(440, 293)
    left, top, right, bottom = VOG_BOX
    for cy in VOG_INPUT_ROWS:
        bnc_left(c, left, cy)
    usb_left(c, left, VOG_USB_ROW)
    bnc(c, right, 63)
    hdmi_right(c, right, 126)
    for cy in (181, 225):
        rca_right(c, right, cy)
    box(c, left, top, right, bottom, 14, 4.0)
    return c


# The two WEM pictures are 440 x 293, shown like the VOG ones (picture pixel (x, y) at page
# (128 + x, y - 18)). The box spans x 59-350, y 36-250: SDI input and output on the left with
# the lamp's gap between them (x 48-57, y 86-98 stay transparent, as the WEM3 lamp lies beneath
# its picture), the round USB socket at the lower left, audio R and L and the DVI socket on the
# right; the status texts beside the box stay on the transparent surround.
WEM_BOX = (59, 36, 350, 250)
WEM_SDI_ROWS = (72, 117)  # input above, output below
WEM3_BODY = rgb(44, 70, 74)
WEM3_LID = rgb(78, 112, 116)
ARROW = rgb(222, 226, 232)


@mark
def dvi_right(c, x, cy):
    """A DVI socket seen from above, sticking out of the right-hand wall at x."""
    c.framed_rect(x - 2, cy - 16, x + 12, cy + 16, METAL, METAL_LINE, 1.5, 2)
    c.rect(x + 8, cy - 12, x + 10.5, cy + 12, METAL_DARK)
    for sy in (cy - 21, cy + 21):
        c.circle(x + 4, sy, 3, METAL_LINE)


@mark
def round_socket_left(c, x, cy):
    """A round USB socket in the left-hand wall at x."""
    c.circle(x - 4, cy, 11, METAL_LINE)
    c.circle(x - 4, cy, 9.5, METAL)
    c.circle(x - 4, cy, 5, METAL_DARK)


@mark
def arrow(c, x0, x1, cy):
    """A flat arrow from x0 to x1 at height cy (pointing towards x1)."""
    c.line(x0, cy, x1, cy, 2.2, ARROW)
    head = 5 if x1 > x0 else -5
    c.line(x1, cy, x1 - head, cy - 4, 2.2, ARROW)
    c.line(x1, cy, x1 - head, cy + 4, 2.2, ARROW)


def draw_wem(body, lid):
    c = Canvas(440, 293)
    left, top, right, bottom = WEM_BOX
    for cy in WEM_SDI_ROWS:
        bnc_left(c, left, cy)
    round_socket_left(c, left, 196)
    for cy in (60, 99):
        rca_right(c, right, cy)
    dvi_right(c, right, 190)
    box(c, left, top, right, bottom, 14, 4.0, body, lid)
    arrow(c, 70, 94, WEM_SDI_ROWS[0])   # the input's signal goes in
    arrow(c, 94, 70, WEM_SDI_ROWS[1])   # the output's comes out
    return c


def draw_wem2():
    """Wem2a.png: SDI in and out, lamp gap and USB left; audio R, L and DVI right."""
    return draw_wem(BODY, LID_LINE)


def draw_wem3():
    """Wem3a.png: the WEM2 box in its own colour; the forms lay their captions over it."""
    return draw_wem(WEM3_BODY, WEM3_LID)
def draw_quenna():
    """QUENNA.png: HD-SDI in and loop out and USB on the left; SDI out and the three analog
    connectors on the right, level with the form's connector captions."""
    c = Canvas(440, 293)
    left, top, right, bottom = VOG_BOX
    for cy in VOG_INPUT_ROWS:
        bnc_left(c, left, cy)
    usb_left(c, left, VOG_USB_ROW)
    for cy in (64, 118, 173, 228):
        bnc(c, right, cy)
    box(c, left, top, right, bottom, 14, 4.0)
    return c


def draw_connector_line():
    """line.png, 17 x 173: the white line that joins connector captions, drawn narrow."""
    c = Canvas(17, 173)
    c.rect(6, 0, 11, 173, rgb(255, 255, 255))
    return c


# Zuna.png is 440 x 293 and shown unscaled in a 441 x 253 label at page (134, 2), vertically
# centred: picture pixel (x, y) lands at page (134 + x, y - 20). Its opaque part, box, shadows and
# connectors, spans columns 56-406 and rows 19-272; the white captions of the form fall on the box
# next to the arrows, the status texts beside the connectors (the right-hand ones end by column
# 376, left of "Connected DVI" at page 508) and the floor shadow runs on to the right under them.
ZUN_BOX = (80, 19, 350, 262)
ZUN_SHADOW = rgb(0, 0, 0, 0.3)
LAMP_GREEN = rgb(70, 200, 80)


@mark
def dvi_left(c, x, cy):
    """A DVI socket sticking out of the left-hand wall at x."""
    c.framed_rect(x - 24, cy - 14, x + 2, cy + 14, METAL, METAL_LINE, 1.5, 3)
    c.rect(x - 19, cy - 9, x - 4, cy + 9, METAL_DARK, 2)


@mark
def hdmi_left(c, x, cy):
    """An HDMI socket sticking out of the left-hand wall at x."""
    c.framed_rect(x - 16, cy - 11, x + 2, cy + 11, METAL, METAL_LINE, 1.5, 1.5)
    c.rect(x - 14.5, cy - 8, x - 12, cy + 8, METAL_DARK)


@mark
def dp_left(c, x, cy):
    """A DisplayPort socket sticking out of the left-hand wall at x: the HDMI socket's shell with
    one corner of the opening cut off."""
    c.framed_rect(x - 16, cy - 12, x + 2, cy + 12, METAL, METAL_LINE, 1.5, 1)
    c.rect(x - 14.5, cy - 8, x - 12, cy + 6, METAL_DARK)
    c.line(x - 13.25, cy + 6, x - 10.5, cy + 9, 2.5, METAL_DARK)


@mark
def dp_right(c, x, cy):
    """A DisplayPort socket seen from above, sticking out of the right-hand wall at x."""
    c.framed_rect(x - 2, cy - 12, x + 16, cy + 12, METAL, METAL_LINE, 1.5, 1)
    c.rect(x + 12, cy - 8, x + 14.5, cy + 6, METAL_DARK)
    c.line(x + 13.25, cy + 6, x + 10.5, cy + 9, 2.5, METAL_DARK)


def draw_roi_box(socket_in, socket_out):
    """A region converter's box (the ZUN's layout): video in and audio in with the USB socket on
    the left; video loop-through, SDI out and reference in on the right."""
    c = Canvas(440, 293)
    left, top, right, bottom = ZUN_BOX
    c.rect(left + 6, top + 6, right + 6, bottom + 6, ZUN_SHADOW, 12)
    c.rect(left + 10, bottom - 6, 407, 273, ZUN_SHADOW, 8)  # floor shadow
    socket_in(c, left, 89)
    socket_out(c, right, 88)
    bnc(c, right, 169)
    bnc(c, right, 215)
    box(c, left, top, right, bottom, 14, 4.0)
    arrow(c, left + 14, left + 40, 89)   # video in
    arrow(c, left + 14, left + 40, 151)  # audio in
    with c.group("marks"):
        c.circle(left + 22, 236, 11, METAL_LINE)  # USB socket at the lower corner
        c.circle(left + 22, 236, 9, METAL)
        c.circle(left + 22, 236, 4, LAMP_GREEN)
    arrow(c, right - 32, right - 12, 88)  # video loop-through out
    arrow(c, right - 32, right - 12, 169)  # SDI out
    arrow(c, right - 12, right - 32, 215)  # reference in
    return c


def draw_zun():
    """Zuna.png: the region converter with DVI sockets."""
    return draw_roi_box(dvi_left, dvi_right)


def draw_tyv_hdmi():
    """TYV-HDMI.png: the region converter with HDMI sockets; the form's captions (HDMI In,
    Audio, USB, HDMI Out, SDI Out, Ref In) fall where the ZUN's do."""
    return draw_roi_box(hdmi_left, hdmi_right)


def draw_tyv_dp():
    """TYV-DP.png: the region converter with DisplayPort sockets; the form's captions (DP In,
    Audio, USB, DP Out, SDI Out, Ref In) fall where the ZUN's do."""
    return draw_roi_box(dp_left, dp_right)


def draw_tyv_dvi():
    """TYV-DVI.png: the region converter with DVI sockets, as the ZUN's picture; the form's
    captions (DVI In, Audio, USB, DVI Out, SDI Out, Ref In) fall where the ZUN's do."""
    return draw_zun()


# The TYV-SDI form's captions stand at picture rows 70 (SDI In, HDMI Out), 111 and 144 (R, L, with
# "Audio" between them), 183 (SDI Out) and 221 (Ref In); the left-hand ones begin at column 115,
# the right-hand ones end at column 323, so the arrows run between those and the walls.
TYV_SDI_RIGHT_ROWS = (70, 111, 144, 183, 221)


def draw_tyv_sdi():
    """TYV-SDI.png: the ZUN box with SDI in and loop-through and the USB socket on the left; HDMI
    out, the analog audio R and L, SDI out and reference in on the right."""
    c = Canvas(440, 293)
    left, top, right, bottom = ZUN_BOX
    c.rect(left + 6, top + 6, right + 6, bottom + 6, ZUN_SHADOW, 12)
    c.rect(left + 10, bottom - 6, 407, 273, ZUN_SHADOW, 8)  # floor shadow
    bnc_left(c, left, 70)
    bnc_left(c, left, 125)
    hdmi_out, audio_r, audio_l, sdi_out, ref_in = TYV_SDI_RIGHT_ROWS
    dvi_right(c, right, hdmi_out)  # the HDMI output; the shorter shell keeps clear of its status
    for cy in (audio_r, audio_l):
        rca_right(c, right, cy)
    for cy in (sdi_out, ref_in):
        bnc(c, right, cy)
    box(c, left, top, right, bottom, 14, 4.0)
    arrow(c, left + 10, left + 30, 70)  # SDI in
    arrow(c, left + 30, left + 10, 125)  # SDI loop-through out
    with c.group("marks"):
        c.circle(left + 22, 236, 11, METAL_LINE)  # USB socket at the lower corner
        c.circle(left + 22, 236, 9, METAL)
        c.circle(left + 22, 236, 4, LAMP_GREEN)
    for cy in (hdmi_out, audio_r, audio_l, sdi_out):
        arrow(c, right - 22, right - 5, cy)
    arrow(c, right - 5, right - 22, ref_in)
    return c

# The HDMI / HDBaseT to SDI pictures, 440 x 293 on a transparent background, shown like the VOG
# pictures: picture pixel (x, y) at page (128 + x, y - 18). Their arrows show which way each
# signal goes; the forms' captions stand beside them.
PYX_BOX = (83, 36, 350, 250)
PYX_OUTPUT_ROW = 92  # the SDI (or fibre) output, top left, and the HDMI input, top right
PYX_USB_ROW = 185
PYX_AUDIO_ROWS = (139, 186)  # audio R and L, right


@mark
def fibre_left(c, x, cy):
    """An optical connector with its cable leaving the left-hand wall at x."""
    c.framed_rect(x - 12, cy - 9, x + 2, cy + 9, METAL, METAL_LINE, 1.5, 2)
    c.framed_rect(x - 22, cy - 5, x - 11, cy + 5, rgb(40, 110, 200), rgb(20, 60, 120), 1.5, 2)
    c.line(x - 22, cy, x - 29, cy + 8, 4.0, rgb(230, 160, 30))


@mark
def flat_port_left(c, x, y0, y1):
    """A flat network-style socket in the left-hand wall at x."""
    c.framed_rect(x - 9, y0, x + 3, y1, METAL, METAL_LINE, 1.5, 1.5)
    c.rect(x - 6, y0 + 5, x, y1 - 5, METAL_DARK, 1)


@mark
def round_jack_right(c, x, cy):
    """A small round jack sticking out of the right-hand wall at x."""
    c.framed_rect(x - 2, cy - 7, x + 8, cy + 7, METAL, METAL_LINE, 1.5, 2)
    c.circle(x + 13, cy, 6.0, METAL_LINE)
    c.circle(x + 13, cy, 4.5, METAL)
    c.circle(x + 13, cy, 1.8, METAL_DARK)


@mark
def lid_logo(c, left, top, right):
    """The maker's mark on the lid: a small bar pair, high enough to keep clear of a connector's
    name on the row of the first jacks."""
    cx = (left + right) / 2.0
    c.rect(cx - 40, top + 17, cx + 40, top + 21, LID_LINE, 1)
    c.rect(cx - 26, top + 26, cx + 26, top + 28, LID_LINE, 1)


def draw_pyx(fibre):
    """Pyxplus.png / Pyxfiber.png: the SDI (or fibre) output top left, USB below it; the HDMI
    input and the analog audio R, L on the right, every arrow pointing into the box but the
    output's."""
    c = Canvas(440, 293)
    left, top, right, bottom = PYX_BOX
    if fibre:
        fibre_left(c, left, PYX_OUTPUT_ROW)
    else:
        bnc_left(c, left, PYX_OUTPUT_ROW)
    usb_left(c, left, PYX_USB_ROW)
    hdmi_right(c, right, PYX_OUTPUT_ROW, 8)
    for cy in PYX_AUDIO_ROWS:
        rca_right(c, right, cy)
    box(c, left, top, right, bottom, 14, 4.0)
    lid_logo(c, left, top, right)
    arrow(c, 115, 97, PYX_OUTPUT_ROW)
    arrow(c, right - 4, right - 24, PYX_OUTPUT_ROW)
    for cy in PYX_AUDIO_ROWS:
        arrow(c, right - 4, right - 24, cy)
    return c


def draw_jv_r_sdi():
    """JV-R-SDI.png: the HDBaseT input and a round USB socket on the left; the SDI output and
    three small jacks (RS232, IR in, IR out) on the right."""
    c = Canvas(440, 293)
    left, top, right, bottom = 87, 24, 352, 257
    flat_port_left(c, left, 67, 98)
    round_socket_left(c, left, 221)
    bnc(c, right, 87)
    for cy in (133, 175, 217):
        round_jack_right(c, right, cy)
    box(c, left, top, right, bottom, 14, 4.0)
    lid_logo(c, left, top, right)
    arrow(c, left + 6, left + 26, 87)
    arrow(c, right - 24, right - 4, 87)
    arrow(c, right - 4, right - 20, 175)
    arrow(c, right - 20, right - 4, 217)
    return c


def draw_jv_t_sdi():
    """JV-T-SDI.png: the HDBaseT output and the USB socket on the left; the SDI input and three
    small jacks (RS232, IR in, IR out) on the right, in the JV-R-SDI's box."""
    c = Canvas(440, 293)
    left, top, right, bottom = 87, 24, 352, 257
    flat_port_left(c, left, 67, 98)
    usb_left(c, left, 178)
    bnc(c, right, 87)
    for cy in (133, 175, 217):
        round_jack_right(c, right, cy)
    box(c, left, top, right, bottom, 14, 4.0)
    lid_logo(c, left, top, right)
    arrow(c, left + 26, left + 6, 87)
    arrow(c, right - 4, right - 24, 87)
    arrow(c, right - 4, right - 20, 175)
    arrow(c, right - 20, right - 4, 217)
    return c


# The ZUDERA-R picture is 440 x 294, placed 4 rows above the page: the HDBaseT input, the USB
# socket and the reference input on the left wall (their texts right-aligned left of them on
# the page), the HDMI output and the four SDI outputs on the right wall (their texts right of
# the picture, one output per 32 rows).
ZUDERA_R_SDI_ROWS = (88, 120, 152, 184)


def draw_zudera_r():
    """ZudeRa-Rdi.png: HDBaseT in, USB and reference in on the left; HDMI out and four SDI
    outputs on the right, each named on the lid beside its connector's arrow (the form lays no
    captions over this picture)."""
    c = Canvas(440, 294)
    left, top, right, bottom = 124, 18, 300, 262
    flat_port_left(c, left, 26, 58)
    usb_left(c, left, 159)
    bnc_left(c, left, 206)
    hdmi_right(c, right, 44)
    for cy in ZUDERA_R_SDI_ROWS:
        bnc(c, right, cy)
    box(c, left, top, right, bottom, 14, 4.0)
    # No maker's mark: the input's name takes its place at the top of the lid.
    arrow(c, left + 6, left + 26, 42)
    arrow(c, left + 26, left + 6, 206)
    for cy in (44,) + ZUDERA_R_SDI_ROWS:
        arrow(c, right - 24, right - 4, cy)
    size = 1.5
    name_left(c, "HDBT IN", left + 32, 42, size)
    name_left(c, "USB", left + 16, 159, size)
    name_left(c, "REF IN", left + 32, 206, size)
    name_right(c, "HDMI", right - 30, 44, size)
    for k, cy in enumerate(ZUDERA_R_SDI_ROWS):
        name_right(c, "SDI %d" % (k + 1), right - 30, cy, size)
    return c


# The 3G embedder pictures are 440 x 293, placed like the VOG ones: SDI input and output on the
# left with the status lamp between them, USB below them, the multi-pin audio connector on the
# right, where the "AUDIO I/O" caption and the audio status texts sit.
@mark
def dsub_right(c, x, cy, pins):
    """A multi-pin audio connector in the right-hand wall at x, seen from above."""
    half = 4 * pins + 6
    c.framed_rect(x - 4, cy - half - 6, x + 8, cy + half + 6, METAL, METAL_LINE, 1.5, 2)
    c.framed_rect(x + 7, cy - half, x + 17, cy + half, METAL, METAL_LINE, 1.5, 3)
    for k in range(pins):
        c.circle(x + 12, cy - half + 8 + 8 * k, 1.6, METAL_DARK)


def draw_embedder3g(pins):
    c = Canvas(440, 293)
    left, top, right, bottom = VOG_BOX
    for cy in VOG_INPUT_ROWS:
        bnc_left(c, left, cy)
    usb_left(c, left, VOG_USB_ROW)
    dsub_right(c, right, 144, pins)
    box(c, left, top, right, bottom, 14, 4.0)
    return c


def draw_3gqxa():
    """3G-QXA.png: SDI in and out and USB on the left, the analog audio connector right."""
    return draw_embedder3g(9)


def draw_3gqx():
    """3G-QX.png: SDI in and out and USB on the left, the AES audio connector right."""
    return draw_embedder3g(12)


# The 12G embedder pictures are 440 x 293, placed like the VOG ones (picture pixel (x, y) at page
# (128 + x, y - 18)): the BNC input and output and the SFP cage on the left wall, where the
# white "SDI IN", "SDI OUT", "SFP IN" and "SFP OUT" captions and the two lamps fall on the box;
# the audio connector ("AUDIO I/O") and USB on the right wall, the outputs' status texts beyond.
# The inputs' status texts reach 73 pixels into the picture at rows 13-69 and 133-165, so the
# connectors keep clear of them: the SFP cage sits below the SFP texts.
EMBEDDER12G_BOX = (92, 36, 366, 252)


@mark
def sfp_cage_left(c, x, cy):
    """An SFP cage in the left-hand wall at x with a duplex fibre plug in it."""
    c.framed_rect(x - 22, cy - 15, x + 3, cy + 15, METAL, METAL_LINE, 1.5, 2)
    for dy in (-6, 6):
        c.framed_rect(x - 34, cy + dy - 4, x - 18, cy + dy + 4, rgb(40, 110, 200),
                      rgb(20, 60, 120), 1.5, 2)
        c.line(x - 34, cy + dy, x - 42, cy + dy * 1.6, 3.0, rgb(230, 160, 30))


@mark
def usb_right(c, x, cy):
    """A USB-B socket shell in the right-hand wall at x."""
    c.framed_rect(x - 10, cy - 14, x + 5, cy + 14, METAL, METAL_LINE, 1.5, 2)
    c.rect(x - 4, cy - 9, x + 2, cy + 9, METAL_DARK, 1)


def draw_embedder12g(pins):
    c = Canvas(440, 293)
    left, top, right, bottom = EMBEDDER12G_BOX
    for cy in (61, 102):
        bnc_left(c, left, cy)
    sfp_cage_left(c, left, 192)
    dsub_right(c, right, 120, pins)
    usb_right(c, right, 226)
    box(c, left, top, right, bottom, 14, 4.0)
    lid_logo(c, left, top, right)
    return c


def draw_12gqxa():
    """12g-qxa.png: BNC in and out and the SFP cage on the left, the analog audio connector and
    USB on the right."""
    return draw_embedder12g(9)


def draw_12gqx():
    """12g-qx.png: as 12g-qxa.png with the AES audio connector."""
    return draw_embedder12g(12)


# Stroke letters on a 4 x 6 grid, for the frame card's logos.
GLYPHS = {
    "Q": [(0, 0, 4, 0), (4, 0, 4, 6), (4, 6, 0, 6), (0, 6, 0, 0), (2.5, 4, 4.5, 6.5)],
    "Y": [(0, 0, 2, 3), (4, 0, 2, 3), (2, 3, 2, 6)],
    "R": [(0, 6, 0, 0), (0, 0, 4, 0), (4, 0, 4, 3), (4, 3, 0, 3), (1.5, 3, 4, 6)],
    "K": [(0, 0, 0, 6), (4, 0, 0, 3.5), (1.5, 2.5, 4, 6)],
    "V": [(0, 0, 2, 6), (2, 6, 4, 0)],
    "-": [(0.5, 3, 3.5, 3)],
    "3": [(0, 0, 4, 0), (4, 0, 4, 6), (4, 6, 0, 6), (1, 3, 4, 3)],
    "G": [(4, 0, 0, 0), (0, 0, 0, 6), (0, 6, 4, 6), (4, 6, 4, 3), (4, 3, 2, 3)],
    "X": [(0, 0, 4, 6), (4, 0, 0, 6)],
    "6": [(4, 0, 0, 0), (0, 0, 0, 6), (0, 6, 4, 6), (4, 6, 4, 3), (4, 3, 0, 3)],
    "D": [(0, 0, 0, 6), (0, 0, 3, 0), (3, 0, 4, 1.5), (4, 1.5, 4, 4.5), (4, 4.5, 3, 6),
          (3, 6, 0, 6)],
    "I": [(2, 0, 2, 6), (1, 0, 3, 0), (1, 6, 3, 6)],
    "T": [(0, 0, 4, 0), (2, 0, 2, 6)],
    "L": [(0, 0, 0, 6), (0, 6, 4, 6)],
    "A": [(0, 6, 2, 0), (2, 0, 4, 6), (1, 3.5, 3, 3.5)],
    "N": [(0, 6, 0, 0), (0, 0, 4, 6), (4, 6, 4, 0)],
    "O": [(0, 0, 4, 0), (4, 0, 4, 6), (4, 6, 0, 6), (0, 6, 0, 0)],
    "H": [(0, 0, 0, 6), (4, 0, 4, 6), (0, 3, 4, 3)],
    "M": [(0, 6, 0, 0), (0, 0, 2, 3), (2, 3, 4, 0), (4, 0, 4, 6)],
    "U": [(0, 0, 0, 6), (0, 6, 4, 6), (4, 6, 4, 0)],
    "S": [(4, 0, 0, 0), (0, 0, 0, 3), (0, 3, 4, 3), (4, 3, 4, 6), (4, 6, 0, 6)],
    "B": [(0, 0, 0, 6), (0, 0, 3, 0), (3, 0, 4, 1), (4, 1, 4, 2), (4, 2, 3, 3), (0, 3, 3, 3),
          (3, 3, 4, 4), (4, 4, 4, 5), (4, 5, 3, 6), (3, 6, 0, 6)],
    "E": [(4, 0, 0, 0), (0, 0, 0, 6), (0, 6, 4, 6), (0, 3, 3, 3)],
    "F": [(4, 0, 0, 0), (0, 0, 0, 6), (0, 3, 3, 3)],
    "1": [(1, 1, 2, 0), (2, 0, 2, 6), (1, 6, 3, 6)],
    "2": [(0, 0, 4, 0), (4, 0, 4, 3), (4, 3, 0, 3), (0, 3, 0, 6), (0, 6, 4, 6)],
    "4": [(0, 0, 0, 3), (0, 3, 4, 3), (4, 0, 4, 6)],
    " ": [],
}


@mark
def draw_text(c, text, x, y, size, width, colour, advance=1.6):
    """Text in stroke letters, top-left at x, y; size is the grid unit in pixels."""
    for ch in text:
        for x0, y0, x1, y1 in GLYPHS[ch]:
            c.line(x + x0 * size, y + y0 * size, x + x1 * size, y + y1 * size, width, colour)
        x += (4 + advance) * size


CAPTION_WHITE = rgb(255, 255, 255)


def text_width(text, size, advance=1.6):
    return len(text) * (4 + advance) * size - advance * size


def name_left(c, text, x, cy, size=2.0):
    """A connector's name in white on the lid, starting at column x, centred on row cy."""
    draw_text(c, text, x, cy - 3 * size, size, 1.6, CAPTION_WHITE)


def name_right(c, text, x, cy, size=2.0):
    """A connector's name in white on the lid, ending at column x, centred on row cy."""
    draw_text(c, text, x - text_width(text, size), cy - 3 * size, size, 1.6, CAPTION_WHITE)


LOGO_BLUE = rgb(36, 148, 188)
CARD_GREEN = rgb(191, 236, 162)
CARD_BLOCK = rgb(78, 84, 92)
CARD_LINE = rgb(20, 20, 20)
SHADOW = rgb(0, 0, 0, 0.25)


def draw_kv_logo():
    """QYR_Logo_kvframe.png, 112 x 24: the maker's letters in blue for the frame-card platform."""
    c = Canvas(112, 24)
    draw_text(c, "QYR", 4, 3, 3.0, 2.6, LOGO_BLUE)
    c.rect(60, 10, 108, 13, LOGO_BLUE)
    return c


def draw_kv_model_logo():
    """kv3gqx_logo.png, 125 x 23: the model's name in white with a faint shadow."""
    c = Canvas(125, 23)
    draw_text(c, "KV-3G-QX", 3, 4, 2.4, 2.0, SHADOW, 0.9)
    draw_text(c, "KV-3G-QX", 2, 3, 2.4, 2.0, rgb(255, 255, 255), 0.9)
    return c


def draw_usb_tiny():
    """usb_icon_tiny.png, 21 x 11: a small grey USB plug."""
    c = Canvas(21, 11)
    grey = rgb(110, 110, 110)
    c.framed_rect(0.5, 2, 9, 9, rgb(190, 190, 190), grey, 1.2, 1)
    c.rect(9, 3.5, 20.5, 7.5, grey, 1.5)
    return c


@mark
def connector(c, cx, cy):
    """A round connector symbol of the block diagram."""
    c.circle(cx, cy, 10, CARD_LINE)
    c.circle(cx, cy, 8.5, rgb(235, 235, 235))
    c.circle(cx, cy, 3, CARD_LINE)


def plate(c, x0, y0, x1, y1, colour, radius):
    """A filled rectangle that captions may stand on but not straddle."""
    with c.group("plates"):
        c.rect(x0, y0, x1, y1, colour, radius)


def draw_kv_diagram():
    """kv3gqxa.png, 439 x 293: the frame card as a block diagram on a light green field.

    Shown unscaled at page (128, -16): picture pixel (x, y) lands at page (128 + x, y - 16). The
    field spans page x 188-504, y 3-255; the forms' captions lie on the dark blocks and the
    status texts beside the connectors.
    """
    c = Canvas(439, 293)
    # Field with its shadow.
    c.rect(57, 22, 379, 278, SHADOW, 3)
    with c.group("plates"):
        c.rect(60, 19, 376, 271, CARD_GREEN, 2)
    line = lambda x0, y0, x1, y1: c.line(x0, y0, x1, y1, 1.6, CARD_LINE)
    # SDI path: input connector, input block, packet processor, output connector.
    line(88, 48, 347, 48)
    # Branch to the disembedder, ending in an arrow.
    line(125, 48, 125, 88)
    line(125, 88, 263, 88)
    line(263, 88, 263, 100)
    c.shape(lambda x, y: max(y - 101, abs(x - 263) - (101 - y) * 0.6), (255, 92, 271, 101),
            CARD_LINE)
    block = lambda x0, y0, x1, y1: plate(c, x0, y0, x1, y1, CARD_BLOCK, 2)
    block(136, 22, 167, 80)
    block(180, 21, 299, 75)
    block(226, 101, 298, 213)  # wide enough for "Embedder"; the AES OUT captions start at 304
    rows = (108, 142, 174, 208)
    risers = (197, 205, 214, 223)
    src_blocks = ((92, 119), (126, 154), (161, 188), (196, 223))
    for cy, rx, (y0, y1) in zip(rows, risers, src_blocks):
        line(88, cy, 129, cy)
        line(191, cy, rx, cy)
        line(rx, cy, rx, 75)
        line(298, cy, 347, cy)
        block(129, y0, 191, y1)
    # Controller, entered from the USB icon on the left.
    line(80, 254, 130, 254)
    block(130, 243, 208, 265)
    for cx, cy in [(88, 48), (347, 48)] + [(x, y) for x in (88, 347) for y in rows]:
        connector(c, cx, cy)
    return c
@mark
def dip_switches(c, x, y, count):
    """A row of DIP switches set into the lid at (x, y), the first one up."""
    c.framed_rect(x - 3, y - 3, x + 11 * count + 2, y + 19, METAL_DARK, BODY_LINE, 1.0, 2)
    for k in range(count):
        c.rect(x + 11 * k + 1, y, x + 11 * k + 8, y + 16, METAL_LINE)
        top = y + 1 if k == 0 else y + 8
        c.rect(x + 11 * k + 2, top, x + 11 * k + 7, top + 7, METAL)


def draw_up_down_cross(width, height, body):
    """The QUM and DOVRIN pictures: SDI and reference inputs and USB on the left; SDI out, HDMI
    and audio R, L on the right; the remote-control DIP switches on the lid. Laid out like the
    VOG-3D picture, whose overlay places the forms share."""
    c = Canvas(width, height)
    left, top, right, bottom = VOG_BOX
    for cy in VOG_INPUT_ROWS:
        bnc_left(c, left, cy)
    usb_left(c, left, VOG_USB_ROW)
    bnc(c, right, 63)
    hdmi_right(c, right, 126)
    for cy in (181, 225):
        rca_right(c, right, cy)
    box(c, left, top, right, bottom, 14, 4.0, body)
    dip_switches(c, 150, 200, 4)
    return c


def draw_qum():
    """QUM.png, 441 x 294: the up, down and cross converter."""
    return draw_up_down_cross(441, 294, BODY)


def draw_dovrin():
    """Dovrin.png, 440 x 293: the frame synchroniser, the same box in a warmer grey."""
    return draw_up_down_cross(440, 293, rgb(78, 70, 62))


# The VOG-PLUS and VOG-FIBR pictures share a grid of their own: box body x 89-351, y 58-220,
# the input near the top of the left side, USB lower down, three outputs on the right (HDMI,
# then the two analog audio jacks), each marked by an arrow inside the box.
VOG_PLUS_BOX = (89, 58, 351, 220)


def draw_vog_plus(optical):
    """Vogplus.png / Vogfiber.png: the SDI (or fibre) input and USB on the left, HDMI and two
    analog audio jacks on the right."""
    c = Canvas(440, 293)
    left, top, right, bottom = VOG_PLUS_BOX
    if optical:
        fibre_left(c, 88, 92)  # x 59-90, y 83-101
    else:
        with c.group("marks"):
            c.framed_rect(72, 77, 92, 108, METAL, METAL_LINE, 1.5, 2)
            c.framed_rect(46, 82, 74, 103, METAL, METAL_LINE, 1.5, 2)
            for k in range(3):
                c.rect(52 + 6 * k, 82, 53.5 + 6 * k, 103, METAL_LINE)
    with c.group("marks"):
        c.framed_rect(62, 165, 94, 205, METAL, METAL_LINE, 1.5, 2)  # USB-B socket shell
        c.rect(67, 174, 76, 196, METAL_DARK, 1)
    for cy in (136, 186.5):
        with c.group("marks"):
            c.framed_rect(346, cy - 12, 362, cy + 12, METAL, METAL_LINE, 1.5, 2)
            c.framed_rect(360, cy - 7, 370, cy + 7, METAL, METAL_LINE, 1.5, 1.5)
    box(c, left, top, right, bottom, 14, 4.0)
    arrow(c, 105, 118, 92)
    for cy in (92, 136.5, 186):
        arrow(c, 321, 334, cy)
    return c


# The KAVELO picture: box body x 56-372, y 40-250; two SDI inputs and USB on the left, the SDI
# output, HDMI and two analog audio jacks on the right, each marked by an arrow inside the box
# right of its caption.
KAVELO_BOX = (56, 40, 372, 250)


def draw_kavelo():
    """Kavelo.png, 440 x 293: the LUT converter from above."""
    c = Canvas(440, 293)
    left, top, right, bottom = KAVELO_BOX
    for cy in (68, 111):  # SDI inputs 1 and 2
        with c.group("marks"):
            c.framed_rect(39, cy - 15, 59, cy + 15, METAL, METAL_LINE, 1.5, 2)
            c.framed_rect(13, cy - 10, 41, cy + 10, METAL, METAL_LINE, 1.5, 2)
            for k in range(3):
                c.rect(19 + 6 * k, cy - 10, 20.5 + 6 * k, cy + 10, METAL_LINE)
    with c.group("marks"):
        c.framed_rect(29, 170, 59, 206, METAL, METAL_LINE, 1.5, 2)  # USB-B socket shell
        c.rect(34, 178, 43, 198, METAL_DARK, 1)
    with c.group("marks"):
        c.framed_rect(367, 48, 389, 78, METAL, METAL_LINE, 1.5, 2)  # SDI output
    with c.group("marks"):
        c.framed_rect(367, 114, 383, 138, METAL, METAL_LINE, 1.5, 2)  # HDMI
    for cy in (181, 225):
        with c.group("marks"):
            c.framed_rect(367, cy - 12, 383, cy + 12, METAL, METAL_LINE, 1.5, 2)
            c.framed_rect(381, cy - 7, 391, cy + 7, METAL, METAL_LINE, 1.5, 1.5)
    box(c, left, top, right, bottom, 14, 4.0)
    for cy in (68, 111):
        arrow(c, 72, 96, cy)
    for cy in (63, 126, 181, 225):
        arrow(c, 342, 358, cy)
    return c

# Orientation icons: a picture frame holding an "F", which shows every mirror of the picture.
# Left-eye pictures are blue, right-eye pictures green; the anaglyph ("A") set uses the red and
# cyan of anaglyph glasses; the "None" set (input without video) keeps its eye's frame colour but
# shows a grey, struck-through glyph.
EYE_COLOURS = {
    (False, True): rgb(46, 98, 186),
    (False, False): rgb(38, 140, 72),
    (True, True): rgb(200, 40, 40),
    (True, False): rgb(0, 160, 180),
}
NO_VIDEO = rgb(150, 150, 150)
FRAME_FILL = rgb(250, 250, 250)
FLIPS = {"": (False, False), "FlipHorizontal": (True, False), "FlipVertical": (False, True),
         "FlipHorzVert": (True, True)}


def eye_frame(c, x0, y0, x1, y1, colour, flip_x=False, flip_y=False, struck=False):
    """One framed picture with its "F" glyph mirrored as the flips say."""
    c.framed_rect(x0, y0, x1, y1, FRAME_FILL, colour, 1.5, 2.5)
    if struck:
        colour = NO_VIDEO
    w, h = x1 - x0, y1 - y0

    def rect(u0, v0, u1, v1):
        # (u, v) in 0..1 of the frame; mirrored before they become pixels.
        if flip_x:
            u0, u1 = 1.0 - u1, 1.0 - u0
        if flip_y:
            v0, v1 = 1.0 - v1, 1.0 - v0
        c.rect(x0 + u0 * w, y0 + v0 * h, x0 + u1 * w, y0 + v1 * h, colour)

    rect(0.36, 0.2, 0.45, 0.8)    # stem
    rect(0.36, 0.2, 0.68, 0.34)   # top bar
    rect(0.36, 0.44, 0.6, 0.57)   # middle bar
    if struck:
        c.line(x0 + 3, y1 - 3, x1 - 3, y0 + 3, 1.6, rgb(120, 120, 120))


def draw_orientation(anaglyph, left, flip, none):
    c = Canvas(46, 26)
    fx, fy = FLIPS[flip]
    eye_frame(c, 1, 1, 45, 25, EYE_COLOURS[(anaglyph, left)], fx, fy, none)
    return c


def orientation_name(anaglyph, left, flip, none):
    """The name the VOG-3D panel builds: [A](Left|Right)[flip][None].png."""
    return ("A" if anaglyph else "") + ("Left" if left else "Right") + flip + \
        ("None" if none else "") + ".png"


def draw_side_by_side():
    """3dSideBySide.png, 56 x 30: the left and the right picture of a 3D output side by side."""
    c = Canvas(56, 30)
    eye_frame(c, 1, 3, 28, 27, EYE_COLOURS[(False, True)])
    eye_frame(c, 28, 3, 55, 27, EYE_COLOURS[(False, False)])
    return c


# Status lamps: a 10 x 13 lamp whose round side faces left (its mirror faces right) and a
# 16 x 13 round dot lamp.
LAMPS = {
    "off": (rgb(128, 128, 128), rgb(70, 70, 70)),
    "green": (rgb(40, 205, 70), rgb(18, 110, 36)),
    "red": (rgb(230, 40, 40), rgb(128, 18, 18)),
    "amber": (rgb(250, 170, 30), rgb(150, 92, 10)),
    "purple": (rgb(160, 70, 210), rgb(86, 30, 120)),
    "blue": (rgb(40, 120, 235), rgb(18, 62, 135)),
}
HIGHLIGHT = rgb(255, 255, 255, 0.6)


def draw_lamp(name):
    fill, line = LAMPS[name]
    c = Canvas(10, 13)

    def dome(grow):
        # A disc cut flat on its right: the lamp's lens seen from the side.
        return lambda x, y: max(math.hypot(x - 6.0, y - 6.5) - (5.5 + grow), x - (8.5 + grow))

    c.shape(dome(0.0), (0, 0, 10, 13), line)
    c.shape(dome(-1.2), (0, 0, 10, 13), fill)
    c.rect(8.2, 0.5, 10, 12.5, METAL_LINE, 0.8)  # the lamp's base
    c.circle(4.0, 4.6, 1.3, HIGHLIGHT)
    return c


def draw_dot_lamp(name):
    fill, line = LAMPS[name]
    c = Canvas(16, 13)
    c.circle(8, 6.5, 5.8, line)
    c.circle(8, 6.5, 4.6, fill)
    c.circle(6.5, 5.0, 1.4, HIGHLIGHT)
    return c


# The Q6 pictures are 440 x 293, shown unscaled in a 441 x 253 label at page (128, 2) and
# vertically centred: picture pixel (x, y) lands at page (128 + x, y - 18). The box and its
# shadow fill columns 58-406 and rows 49-238. The SDI connector sits on the left wall with a
# round socket below it; the three analog connectors (Y/G, Pb/B, Pr/R) on the right wall,
# level with the form's captions (page rows 74, 121 and 168).
Q6_BOX = (84, 49, 380, 232)  # the "Connected" caption (page 148-206) ends left of the box
Q6_SDI_ROW = 92
Q6_ANALOG_ROWS = (92, 139, 186)


def draw_q6(analog):
    """Q6Digital.png / Q6Analog.png: the SDI connector and a round socket on the left, the three
    analog connectors on the right; the arrows run from the inputs to the outputs (right to
    left on the Q6DIGITL, left to right on the Q6ANALOG); the maker's mark and the model name on
    the lid."""
    c = Canvas(440, 293)
    left, top, right, bottom = Q6_BOX
    c.rect(left + 6, top + 6, right + 6, bottom + 6, ZUN_SHADOW, 12)
    bnc_left(c, left, Q6_SDI_ROW)
    round_socket_left(c, left, 170)  # below the "Connected" caption (page rows 116-132)
    for cy in Q6_ANALOG_ROWS:
        bnc(c, right, cy)
    box(c, left, top, right, bottom, 14, 4.0)
    lid_logo(c, left, top, right)
    if analog:
        arrow(c, 97, 119, Q6_SDI_ROW)
        for cy in Q6_ANALOG_ROWS:
            arrow(c, 322, 346, cy)
    else:
        arrow(c, 119, 97, Q6_SDI_ROW)
        for cy in Q6_ANALOG_ROWS:
            arrow(c, 346, 322, cy)
    name = "Q6ANALOG" if analog else "Q6DIGITL"
    draw_text(c, name, 200 - len(name) * 5.6 * 3 / 2 + 3, 200, 3, 1.6, ARROW)
    return c


# The TOVO picture is 440 x 293 in the 441 x 253 label, picture point (c, r) at page point
# (128 + c, r - 18): four SDI inputs on the left wall, each jack level with its caption, lock
# caption and lamp on the box and its selection marker just outside; four SDI outputs on the
# right wall the same way, the USB socket below them; an arrow from each input to its output.
# TOVOFull and SARN show the same picture.
TOVO_BOX = (86, 26, 354, 250)
TOVO_SDI_ROWS = (56, 95, 133, 172)


def draw_tovo():
    """tovo.png: four SDI inputs on the left, four SDI outputs and USB on the right."""
    c = Canvas(440, 293)
    left, top, right, bottom = TOVO_BOX
    for cy in TOVO_SDI_ROWS:
        bnc_left(c, left, cy)
        bnc(c, right, cy)
    usb_right(c, right, 218)
    box(c, left, top, right, bottom, 14, 4.0)
    # No nameplate bar: the variants lay their badge on this part of the lid.
    for cy in TOVO_SDI_ROWS:
        arrow(c, 190, 262, cy)
    return c


def hex_colour(text):
    return rgb(int(text[1:3], 16), int(text[3:5], 16), int(text[5:7], 16))


def gradient(top, bottom, y0, y1):
    """A colour running from top at row y0 to bottom at row y1."""
    a, b = hex_colour(top), hex_colour(bottom)

    def at(y):
        t = min(1.0, max(0.0, (y - y0) / (y1 - y0)))
        return tuple(a[i] + (b[i] - a[i]) * t for i in range(3)) + (1.0,)
    return at


ICON_SIZES = (16, 24, 32, 48, 64, 128, 256)


def draw_icon(size):
    """dalvor-<size>.png: the program's icon as resources/dalvor.svg draws it on its 128-unit
    square (a video converter box with its USB lead), at size x size pixels. A stroke of width w
    is a fill grown by w/2 under the shape's own fill shrunk by w/2."""
    c = Canvas(size, size)
    k = size / 128.0
    ink = hex_colour("#1f2428")

    def pts(*xy):
        return [(xy[i] * k, xy[i + 1] * k) for i in range(0, len(xy), 2)]

    def stroked_polygon(points, fill, width):
        c.polygon(points, ink, width * k / 2)
        c.polygon(points, fill, -width * k / 2)

    def stroked_rect(x, y, w, h, r, fill, width):
        g = width / 2.0
        c.rect((x - g) * k, (y - g) * k, (x + w + g) * k, (y + h + g) * k, ink, (r + g) * k)
        c.rect((x + g) * k, (y + g) * k, (x + w - g) * k, (y + h - g) * k, fill,
               max(0.0, r - g) * k)

    def stroked_circle(cx, cy, r, fill, width):
        c.circle(cx * k, cy * k, (r + width / 2.0) * k, ink)
        c.circle(cx * k, cy * k, (r - width / 2.0) * k, fill)

    def stroke(points, width, colour):
        for (x0, y0), (x1, y1) in zip(points, points[1:]):
            c.line(x0, y0, x1, y1, width * k, colour)

    # USB lead leaving the top of the box: the curve M64 34 C64 20 86 22 88 8, and its plug.
    lead = []
    for i in range(17):
        t = i / 16.0
        u = 1.0 - t
        lead.append(((u ** 3 * 64 + 3 * u * u * t * 64 + 3 * u * t * t * 86 + t ** 3 * 88) * k,
                     (u ** 3 * 34 + 3 * u * u * t * 20 + 3 * u * t * t * 22 + t ** 3 * 8) * k))
    stroke(lead, 5, ink)
    stroked_rect(81, 2, 14, 10, 2, hex_colour("#8c959e"), 2)
    # Box: top face and side, then the front.
    stroked_polygon(pts(18, 44, 30, 32, 110, 32, 98, 44), hex_colour("#79838d"), 2)
    stroked_polygon(pts(98, 44, 110, 32, 110, 90, 98, 102), hex_colour("#3a424a"), 2)
    stroked_rect(18, 44, 80, 58, 3, gradient("#5b6570", "#2f363d", 44 * k, 102 * k), 2)
    # Front plate with an SDI (BNC) input, a signal arrow and an HDMI output.
    stroked_rect(24, 52, 68, 42, 3, gradient("#d9dee3", "#aab3bc", 52 * k, 94 * k), 1.5)
    stroked_circle(37, 73, 8, hex_colour("#c9a227"), 2)
    c.circle(37 * k, 73 * k, 3 * k, ink)
    blue = hex_colour("#2b7bd6")
    stroke(pts(50, 73, 62, 73), 3.5, blue)
    stroke(pts(58, 68, 64, 73, 58, 78), 3.5, blue)
    c.polygon(pts(68, 68, 86, 68, 86, 75, 83, 78, 71, 78, 68, 75), ink)
    c.rect(71 * k, 70.5 * k, 83 * k, 73.5 * k, hex_colour("#5b6570"))
    # Power lamp.
    stroked_circle(86, 88, 3, hex_colour("#3ad13a"), 1)
    return c


def pictures():
    """Every picture of resources/images/ by file name."""
    out = {
        "Unknowna.png": draw_unknown,
        "Voga.png": draw_vog,
        "Vog3Da.png": draw_vog3d,
        "Vog4ka.png": draw_vog4k,
        "Vog4k-plusa.png": draw_vog4k_plus,
        "Pyx4ka.png": draw_pyx4k,
        "PAVOR.png": draw_pavor,
        "Vog-12g.png": draw_vog12g,
        "Pyx-12g.png": draw_pyx12g,
        "Wem2a.png": draw_wem2,
        "Wem3a.png": draw_wem3,
        "QUENNA.png": draw_quenna,
        "Q6Digital.png": lambda: draw_q6(False),
        "Q6Analog.png": lambda: draw_q6(True),
        "TYV-SDI.png": draw_tyv_sdi,
        "line.png": draw_connector_line,
        "Zuna.png": draw_zun,
        "TYV-HDMI.png": draw_tyv_hdmi,
        "TYV-DP.png": draw_tyv_dp,
        "TYV-DVI.png": draw_tyv_dvi,
        "Vogplus.png": lambda: draw_vog_plus(False),
        "Vogfiber.png": lambda: draw_vog_plus(True),
        "Kavelo.png": draw_kavelo,
        "QUM.png": draw_qum,
        "Dovrin.png": draw_dovrin,
        "3dSideBySide.png": draw_side_by_side,
        "Pyxplus.png": lambda: draw_pyx(False),
        "Pyxfiber.png": lambda: draw_pyx(True),
        "JV-R-SDI.png": draw_jv_r_sdi,
        "ZudeRa-Rdi.png": draw_zudera_r,
        "JV-T-SDI.png": draw_jv_t_sdi,
        "3G-QXA.png": draw_3gqxa,
        "3G-QX.png": draw_3gqx,
        "12g-qxa.png": draw_12gqxa,
        "12g-qx.png": draw_12gqx,
        "kv3gqxa.png": draw_kv_diagram,
        "QYR_Logo_kvframe.png": draw_kv_logo,
        "kv3gqx_logo.png": draw_kv_model_logo,
        "usb_icon_tiny.png": draw_usb_tiny,
        "tovo.png": draw_tovo,
    }
    for anaglyph in (False, True):
        for left in (True, False):
            for flip in FLIPS:
                for none in (False, True):
                    name = orientation_name(anaglyph, left, flip, none)
                    out[name] = (lambda a=anaglyph, l=left, f=flip, n=none:
                                 draw_orientation(a, l, f, n))
    for lamp in ("off", "green", "red", "amber"):
        out["led%s.png" % lamp] = lambda l=lamp: draw_lamp(l)
        out["led%sright.png" % lamp] = lambda l=lamp: draw_lamp(l).mirrored()
    for lamp in LAMPS:
        out["led%sdot.png" % lamp] = lambda l=lamp: draw_dot_lamp(l)
    return out


def main():
    os.makedirs(OUT_DIR, exist_ok=True)
    marks = {}
    for name, draw in pictures().items():
        c = draw()
        c.save_png(os.path.join(OUT_DIR, name))
        if c.plates:
            marks[name] = {"size": [c.width, c.height], "plates": c.plates, "marks": c.marks}
    with open(os.path.join(OUT_DIR, "picture_marks.json"), "w") as f:
        json.dump(marks, f, indent=1, sort_keys=True)
        f.write("\n")
    os.makedirs(ICON_DIR, exist_ok=True)
    for size in ICON_SIZES:
        draw_icon(size).save_png(os.path.join(ICON_DIR, "dalvor-%d.png" % size))


if __name__ == "__main__":
    main()
