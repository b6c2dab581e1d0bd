#!/usr/bin/env python3
"""Draws Bolmira's logo picture and window icons.

Run once by hand (python3 and ImageMagick's convert); its output is committed and the
build only reads it:
    resources/logo.jpg                  253 x 237, progressive JPEG, JFIF 1.01, 96 dpi
    resources/logo.rgb                  the pixels logo.jpg decodes to, 8-bit RGB rows
    resources/icons/<window>.ico        the window icons, 16 and 2 colours
    resources/icons/bolmira-<size>.png  the program icon for the Linux desktop
    resources/icons/bolmira.svg         the same icon, scalable
    resources/installer-header.bmp      the program icon in the installer's page headers
    resources/installer-side.bmp        the program icon beside its first and last pages
"""

import math
import os
import struct
import subprocess
import tempfile
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))

# The 16 colours of a 4-bit Windows icon, in their usual order.
PALETTE16 = [
    (0, 0, 0), (128, 0, 0), (0, 128, 0), (128, 128, 0),
    (0, 0, 128), (128, 0, 128), (0, 128, 128), (192, 192, 192),
    (128, 128, 128), (255, 0, 0), (0, 255, 0), (255, 255, 0),
    (0, 0, 255), (255, 0, 255), (0, 255, 255), (255, 255, 255),
]
PALETTE2 = [(0, 0, 0), (255, 255, 255)]

BLACK, NAVY, GREY, SILVER = (0, 0, 0), (0, 0, 128), (128, 128, 128), (192, 192, 192)
RED, BLUE, WHITE, YELLOW = (255, 0, 0), (0, 0, 255), (255, 255, 255), (255, 255, 0)
MAROON, TEAL = (128, 0, 0), (0, 128, 128)


# Shapes in unit coordinates (0..1 across the icon); each answers whether a point is inside.
# Each shape also writes itself as an SVG element in a given colour.

class Shape:
    def __init__(self, inside, svg):
        self.inside, self.svg = inside, svg

    def __call__(self, x, y):
        return self.inside(x, y)


def unit(value):
    """A unit coordinate in the SVG's 0..256 view box."""
    return "%g" % round(value * 256, 3)


def rect(x0, y0, x1, y1):
    return Shape(lambda x, y: x0 <= x <= x1 and y0 <= y <= y1,
                 lambda fill: '<rect x="%s" y="%s" width="%s" height="%s" fill="%s"/>'
                 % (unit(x0), unit(y0), unit(x1 - x0), unit(y1 - y0), fill))


def segment(x0, y0, x1, y1, width):
    dx, dy = x1 - x0, y1 - y0
    length2 = dx * dx + dy * dy

    def inside(x, y):
        t = max(0.0, min(1.0, ((x - x0) * dx + (y - y0) * dy) / length2))
        return math.hypot(x - x0 - t * dx, y - y0 - t * dy) <= width / 2
    return Shape(inside, lambda stroke: '<line x1="%s" y1="%s" x2="%s" y2="%s" stroke="%s" stroke-width="%s" '
                 'stroke-linecap="round"/>' % (unit(x0), unit(y0), unit(x1), unit(y1), stroke, unit(width)))


def ring(cx, cy, radius, width):
    return Shape(lambda x, y: abs(math.hypot(x - cx, y - cy) - radius) <= width / 2,
                 lambda stroke: '<circle cx="%s" cy="%s" r="%s" fill="none" stroke="%s" stroke-width="%s"/>'
                 % (unit(cx), unit(cy), unit(radius), stroke, unit(width)))


def grid(x0, y0, x1, y1, width):
    """The four lines of a board."""
    w3, h3 = (x1 - x0) / 3, (y1 - y0) / 3
    lines = [segment(x0 + w3, y0, x0 + w3, y1, width), segment(x0 + 2 * w3, y0, x0 + 2 * w3, y1, width),
             segment(x0, y0 + h3, x1, y0 + h3, width), segment(x0, y0 + 2 * h3, x1, y0 + 2 * h3, width)]
    return union(lines)


def cross(cx, cy, half, width):
    return union([segment(cx - half, cy - half, cx + half, cy + half, width),
                  segment(cx - half, cy + half, cx + half, cy - half, width)])


def union(shapes):
    return Shape(lambda x, y: any(shape(x, y) for shape in shapes),
                 lambda colour: "\n  ".join(shape.svg(colour) for shape in shapes))


def render(shapes, size, samples):
    """RGBA rows of the shapes painted in order, each sample of a pixel counted alike."""
    rows = []
    for py in range(size):
        row = []
        for px in range(size):
            r = g = b = a = 0.0
            for sy in range(samples):
                for sx in range(samples):
                    x = (px + (sx + 0.5) / samples) / size
                    y = (py + (sy + 0.5) / samples) / size
                    colour = None
                    for fill, inside in shapes:
                        if inside(x, y):
                            colour = fill
                    if colour:
                        r, g, b, a = r + colour[0], g + colour[1], b + colour[2], a + 1
            n = samples * samples
            row.append((round(r / a) if a else 0, round(g / a) if a else 0, round(b / a) if a else 0,
                        round(255 * a / n)))
        rows.append(row)
    return rows


# The icons' drawings: what each window shows in its title bar.

def main_icon():
    """The mode selection: a sheet with a board, as in the logo."""
    return [(BLACK, rect(0.10, 0.04, 0.90, 0.96)), (WHITE, rect(0.15, 0.09, 0.85, 0.91)),
            (SILVER, lambda x, y: x >= 0.66 and y <= 0.34 and x - y <= 0.56),
            (WHITE, lambda x, y: x - y > 0.56), (BLACK, segment(0.66, 0.06, 0.88, 0.30, 0.06)),
            (NAVY, grid(0.22, 0.34, 0.78, 0.86, 0.08))]


def about_icon():
    """The about window: its "#" sign on a yellow note."""
    return [(YELLOW, rect(0.08, 0.08, 0.92, 0.92)), (BLACK, rect(0.08, 0.08, 0.92, 0.12)),
            (BLACK, rect(0.08, 0.88, 0.92, 0.92)), (BLACK, rect(0.08, 0.08, 0.12, 0.92)),
            (BLACK, rect(0.88, 0.08, 0.92, 0.92)),
            (NAVY, segment(0.42, 0.20, 0.34, 0.80, 0.09)), (NAVY, segment(0.66, 0.20, 0.58, 0.80, 0.09)),
            (NAVY, segment(0.22, 0.38, 0.80, 0.38, 0.09)), (NAVY, segment(0.20, 0.62, 0.78, 0.62, 0.09))]


def two_player_icon(cross_colour, circle_colour, board_colour=GREY):
    """Two players: a cross and a circle facing each other across a board."""
    return [(board_colour, grid(0.04, 0.04, 0.96, 0.96, 0.06)),
            (cross_colour, cross(0.30, 0.30, 0.16, 0.11)),
            (circle_colour, ring(0.70, 0.70, 0.17, 0.10))]


def versus_icon():
    """The game against the computer, and the program: a screen showing a board."""
    return [(SILVER, rect(0.04, 0.06, 0.96, 0.78)), (BLACK, rect(0.04, 0.06, 0.96, 0.10)),
            (BLACK, rect(0.04, 0.74, 0.96, 0.78)), (BLACK, rect(0.04, 0.06, 0.08, 0.78)),
            (BLACK, rect(0.92, 0.06, 0.96, 0.78)), (TEAL, rect(0.10, 0.12, 0.90, 0.72)),
            (WHITE, grid(0.20, 0.15, 0.80, 0.69, 0.05)), (RED, cross(0.30, 0.24, 0.06, 0.06)),
            (YELLOW, ring(0.70, 0.60, 0.07, 0.05)), (GREY, rect(0.40, 0.78, 0.60, 0.86)),
            (BLACK, rect(0.22, 0.86, 0.78, 0.94))]


# File formats.

def nearest(colour, palette):
    return min(range(len(palette)), key=lambda i: sum((c - p) ** 2 for c, p in zip(colour, palette[i])))


def dib(rows, palette, bits):
    """One icon image: a bottom-up bitmap in the palette's colours, then its transparency mask."""
    size = len(rows)
    def packed(values, depth):
        out, acc, count = bytearray(), 0, 0
        for value in values:
            acc, count = (acc << depth) | value, count + depth
            if count == 8:
                out.append(acc)
                acc, count = 0, 0
        while len(out) % 4:
            out.append(0)
        return bytes(out)
    colours = b"".join(packed([nearest(p[:3], palette) if p[3] >= 128 else 0 for p in row], bits)
                       for row in reversed(rows))
    mask = b"".join(packed([0 if p[3] >= 128 else 1 for p in row], 1) for row in reversed(rows))
    header = struct.pack("<IiiHHIIiiII", 40, size, 2 * size, 1, bits, 0, len(colours) + len(mask), 0, 0,
                         len(palette), 0)
    table = b"".join(struct.pack("<BBBB", b, g, r, 0) for r, g, b in palette)
    return header + table + colours + mask


def write_ico(path, images):
    """images: (drawing, size, palette) triples, written in that order."""
    blobs = []
    for shapes, size, palette in images:
        bits = 1 if len(palette) == 2 else 4
        blobs.append((size, len(palette), bits, dib(render(shapes, size, 1 if size >= 32 else 4), palette, bits)))
    offset = 6 + 16 * len(blobs)
    out = bytearray(struct.pack("<HHH", 0, 1, len(blobs)))
    for size, colours, bits, blob in blobs:
        out += struct.pack("<BBBBHHII", size, size, colours, 0, 1, bits, len(blob), offset)
        offset += len(blob)
    for blob in blobs:
        out += blob[3]
    with open(path, "wb") as f:
        f.write(out)


def write_svg(path, shapes):
    """The shapes painted in order, on a 256-unit square, as render() paints them."""
    hexa = lambda colour: "#%02x%02x%02x" % colour
    body = "\n".join("  " + inside.svg(hexa(colour)) for colour, inside in shapes)
    with open(path, "w") as f:
        f.write('<svg xmlns="http://www.w3.org/2000/svg" width="256" height="256" viewBox="0 0 256 256">\n'
                + body + "\n</svg>\n")


def write_png(path, rows):
    raw = b"".join(b"\0" + bytes(channel for pixel in row for channel in pixel) for row in rows)
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))
    size = len(rows)
    png = (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0))
           + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))
    with open(path, "wb") as f:
        f.write(png)


def on_ground(rows, ground):
    """RGB rows of RGBA ones laid over a ground of one colour."""
    return [[tuple(round((c * pixel[3] + g * (255 - pixel[3])) / 255) for c, g in zip(pixel[:3], ground))
             for pixel in row] for row in rows]


def framed(width, height, ground, picture, left, top):
    """A width x height ground of one colour with the RGB rows of a picture at (left, top)."""
    rows = [[ground] * width for _ in range(height)]
    for y, row in enumerate(picture):
        rows[top + y][left:left + len(row)] = row
    return rows


def write_bmp(path, rows):
    """A bottom-up 24-bit Windows bitmap at 96 dpi, as the installer's pages want their pictures."""
    width, height = len(rows[0]), len(rows)
    stride = (3 * width + 3) & ~3
    pixels = b"".join(bytes(c for r, g, b in row for c in (b, g, r)).ljust(stride, b"\0") for row in reversed(rows))
    dots_per_metre = 3780
    header = struct.pack("<2sIHHI", b"BM", 54 + len(pixels), 0, 0, 54)
    info = struct.pack("<IiiHHIIiiII", 40, width, height, 1, 24, 0, len(pixels), dots_per_metre, dots_per_metre, 0, 0)
    with open(path, "wb") as f:
        f.write(header + info + pixels)


def write_installer_pictures():
    """The header of the installer's pages (150 x 57, white as the header is) and the side of its
    first and last pages (164 x 314, in the colour of the icon's screen), each with the program
    icon, at the sizes that an installer draws them at 100 %."""
    icon = on_ground(render(versus_icon(), 48, 4), WHITE)
    write_bmp(os.path.join(HERE, "installer-header.bmp"), framed(150, 57, WHITE, icon, 150 - 48 - 6, 4))
    icon = on_ground(render(versus_icon(), 128, 4), TEAL)
    write_bmp(os.path.join(HERE, "installer-side.bmp"), framed(164, 314, TEAL, icon, 18, 40))


# The logo: a hand-drawn board on a white page whose top-right corner is curled over.

WIDTH, HEIGHT = 253, 237


def wobbly(x0, y0, x1, y1, seed, steps=48):
    """Points of a stroke that a hand drew from (x0, y0) to (x1, y1)."""
    length = math.hypot(x1 - x0, y1 - y0)
    nx, ny = -(y1 - y0) / length, (x1 - x0) / length
    points = []
    for i in range(steps + 1):
        t = i / steps
        sway = 2.2 * math.sin(3.1 * t + seed) + 1.1 * math.sin(7.3 * t + 2 * seed)
        points.append((x0 + t * (x1 - x0) + sway * nx, y0 + t * (y1 - y0) + sway * ny,
                       4.2 + 1.6 * math.sin(2.0 * t * math.pi + seed) - 1.8 * t * t))
    return points


def stroke_onto(coverage, points):
    """Raises each pixel's ink coverage to that of a stroke through the points."""
    for (ax, ay, aw), (bx, by, bw) in zip(points, points[1:]):
        reach = max(aw, bw) / 2 + 1
        dx, dy = bx - ax, by - ay
        length2 = dx * dx + dy * dy or 1e-9
        for py in range(max(0, int(min(ay, by) - reach)), min(HEIGHT, int(max(ay, by) + reach) + 1)):
            for px in range(max(0, int(min(ax, bx) - reach)), min(WIDTH, int(max(ax, bx) + reach) + 1)):
                x, y = px + 0.5, py + 0.5
                t = max(0.0, min(1.0, ((x - ax) * dx + (y - ay) * dy) / length2))
                half = (aw + t * (bw - aw)) / 2
                d = math.hypot(x - ax - t * dx, y - ay - t * dy)
                c = max(0.0, min(1.0, half - d + 0.5))
                coverage[py][px] = max(coverage[py][px], c)


def logo_pixels():
    ink = [[0.0] * WIDTH for _ in range(HEIGHT)]
    for i, (x0, y0, x1, y1) in enumerate([(95, 34, 89, 214), (160, 30, 167, 210),
                                          (26, 95, 224, 87), (30, 154, 228, 160)]):
        stroke_onto(ink, wobbly(x0, y0, x1, y1, seed=1.7 * i + 0.4))

    fold = 66  # the corner (WIDTH, 0) is folded over along the line x - y = WIDTH - fold
    pixels = []
    for py in range(HEIGHT):
        row = []
        for px in range(WIDTH):
            x, y = px + 0.5, py + 0.5
            to_corner = math.hypot(WIDTH - x, y) / fold  # the flap rolls within this reach
            past_fold = ((x - y) - (WIDTH - fold)) / fold  # > 0: the corner's old place
            if past_fold > 0:
                grey = 232 - int(22 * math.exp(-past_fold * 12))  # the desk, in the page's shadow
                colour = (grey, grey, grey + 3)
            elif to_corner <= 1 and x >= WIDTH - fold and y <= fold:
                depth = min(1.0, -past_fold / 0.29)  # 0 at the fold, 1 at the flap's rolled edge
                grey = int(250 - 78 * depth ** 1.6)
                colour = (grey, grey, grey + 4)
            elif to_corner <= 1.07 and x >= WIDTH - fold - 4 and y <= fold + 4:
                grey = 214 + int(38 * (to_corner - 1) / 0.07)  # the flap's shadow on the page
                colour = (grey, grey, grey)
            else:
                colour = (255, 255, 255)
            c = ink[py][px]
            row.append(tuple(int(round(k * (1 - c) + 24 * c)) for k in colour))
        pixels.append(row)
    return pixels


def write_logo(path):
    with tempfile.TemporaryDirectory() as tmp:
        ppm = os.path.join(tmp, "logo.ppm")
        with open(ppm, "wb") as f:
            f.write(b"P6 %d %d 255\n" % (WIDTH, HEIGHT))
            f.write(bytes(channel for row in logo_pixels() for pixel in row for channel in pixel))
        subprocess.run(["convert", ppm, "-strip", "-interlace", "JPEG", "-quality", "90",
                        "-units", "PixelsPerInch", "-density", "96", path], check=True)


def write_decoded(jpeg, path):
    """The picture as the program shows it: decoded once here, so that showing it needs
    no image-format plugin at start-up."""
    subprocess.run(["convert", jpeg, "-depth", "8", "rgb:" + path], check=True)


def main():
    icons = os.path.join(HERE, "icons")
    os.makedirs(icons, exist_ok=True)
    write_ico(os.path.join(icons, "main.ico"), [(main_icon(), 32, PALETTE16), (main_icon(), 16, PALETTE16)])
    write_ico(os.path.join(icons, "about.ico"), [(about_icon(), 32, PALETTE16), (about_icon(), 16, PALETTE16)])
    write_ico(os.path.join(icons, "unovsuno.ico"), [(two_player_icon(BLACK, BLACK, BLACK), 32, PALETTE2),
                                                    (two_player_icon(RED, BLUE), 32, PALETTE16),
                                                    (two_player_icon(BLUE, RED), 32, PALETTE16)])
    write_ico(os.path.join(icons, "vsmaquina.ico"), [(versus_icon(), 32, PALETTE16),
                                                     (versus_icon(), 16, PALETTE16)])
    for size in (16, 22, 24, 32, 48, 64, 128, 256):
        write_png(os.path.join(icons, "bolmira-%d.png" % size), render(versus_icon(), size, 4))
    write_svg(os.path.join(icons, "bolmira.svg"), versus_icon())
    write_installer_pictures()
    write_logo(os.path.join(HERE, "logo.jpg"))
    write_decoded(os.path.join(HERE, "logo.jpg"), os.path.join(HERE, "logo.rgb"))


if __name__ == "__main__":
    main()
