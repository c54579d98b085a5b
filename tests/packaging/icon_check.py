#!/usr/bin/env python3
"""Checks that application icons read on a dark and on a light ground.

usage: icon_check.py [--previews FOLDER] ICON.png...

A desktop puts the icon on whatever its panel, dock or grid is painted in, so each icon is laid
over black and over white and must stand out from both; it must also be an icon rather than a
line drawing (a silhouette that fills most of its square), in colour, with a motif that stands
out from its own ground. With --previews, writes icons-on-black.png and icons-on-white.png:
every icon, at its own pixels, on each ground, for a person to look at.

Standard library only: the PNG reader handles the 8-bit RGB and RGBA images that the icon
generator and rsvg-convert write.
"""

import os
import struct
import sys
import zlib


# WCAG's least contrast for graphics that must be made out.
GRAPHIC_CONTRAST = 3.0
# Parts of the square that must pass each check.
SILHOUETTE_SHARE = 0.5  # opaque
STANDS_OUT_SHARE = 0.4  # at GRAPHIC_CONTRAST from the ground, on black and on white alike
COLOUR_SHARE = 0.25  # of the opaque pixels, clearly coloured
MOTIF_SHARE = 0.05  # of the opaque pixels, at 2:1 or more from the icon's own main colour


def fail(message):
    print(f"FAIL: {message}", file=sys.stderr)
    sys.exit(1)


# ---- PNG ---------------------------------------------------------------------------------


def read_png(path):
    """(width, height, [(r, g, b, a) floats in 0..1, row by row], text chunks)."""
    with open(path, "rb") as f:
        data = f.read()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        fail(f"{path} is not a PNG")
    pos, idat, texts = 8, b"", []
    width = height = depth = colour_type = interlace = None
    while pos < len(data):
        (length,) = struct.unpack(">I", data[pos : pos + 4])
        kind = data[pos + 4 : pos + 8]
        body = data[pos + 8 : pos + 8 + length]
        pos += 12 + length
        if kind == b"IHDR":
            width, height, depth, colour_type, _, _, interlace = struct.unpack(">IIBBBBB", body)
        elif kind == b"IDAT":
            idat += body
        elif kind == b"tEXt":
            texts.append(body)
    if depth != 8 or colour_type not in (2, 6) or interlace != 0:
        fail(f"{path}: only 8-bit RGB or RGBA without interlacing is read here")
    channels = 4 if colour_type == 6 else 3
    raw = zlib.decompress(idat)
    stride = width * channels
    previous = bytearray(stride)
    pixels = []
    for y in range(height):
        start = y * (stride + 1)
        kind, line = raw[start], bytearray(raw[start + 1 : start + 1 + stride])
        for i in range(stride):
            left = line[i - channels] if i >= channels else 0
            up = previous[i]
            upper_left = previous[i - channels] if i >= channels else 0
            if kind == 1:
                line[i] = (line[i] + left) & 0xFF
            elif kind == 2:
                line[i] = (line[i] + up) & 0xFF
            elif kind == 3:
                line[i] = (line[i] + (left + up) // 2) & 0xFF
            elif kind == 4:
                p = left + up - upper_left
                pa, pb, pc = abs(p - left), abs(p - up), abs(p - upper_left)
                predictor = left if pa <= pb and pa <= pc else up if pb <= pc else upper_left
                line[i] = (line[i] + predictor) & 0xFF
        for x in range(width):
            px = line[x * channels : (x + 1) * channels]
            alpha = px[3] if channels == 4 else 255
            pixels.append((px[0] / 255, px[1] / 255, px[2] / 255, alpha / 255))
        previous = line
    return width, height, pixels, texts


def png_bytes(width, height, rows):
    raw = b"".join(b"\x00" + bytes(v for px in row for v in px) for row in rows)

    def chunk(kind, body):
        return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body))

    header = struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0)
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(raw)) + chunk(b"IEND", b"")


# ---- colour ------------------------------------------------------------------------------


def luminance(r, g, b):
    def linear(c):
        return c / 12.92 if c <= 0.04045 else ((c + 0.055) / 1.055) ** 2.4

    return 0.2126 * linear(r) + 0.7152 * linear(g) + 0.0722 * linear(b)


def contrast(l1, l2):
    return (max(l1, l2) + 0.05) / (min(l1, l2) + 0.05)


def over(pixel, ground):
    r, g, b, a = pixel
    return tuple(c * a + k * (1 - a) for c, k in zip((r, g, b), ground))


def saturation(r, g, b):
    high, low = max(r, g, b), min(r, g, b)
    return 0.0 if high == 0 else (high - low) / high


# ---- the checks --------------------------------------------------------------------------


def check(path, pixels, count):
    """Returns what is wrong with the icon, or an empty list."""
    problems = []
    opaque = [p for p in pixels if p[3] >= 0.5]
    if len(opaque) < SILHOUETTE_SHARE * count:
        problems.append(f"only {len(opaque) / count:.0%} of it is opaque: a drawing, not a shape of its own")
    for name, ground in (("black", (0.0, 0.0, 0.0)), ("white", (1.0, 1.0, 1.0))):
        ground_luminance = luminance(*ground)
        seen = sum(1 for p in pixels if contrast(luminance(*over(p, ground)), ground_luminance) >= GRAPHIC_CONTRAST)
        if seen < STANDS_OUT_SHARE * count:
            problems.append(f"on {name}, only {seen / count:.0%} of it stands out at {GRAPHIC_CONTRAST}:1")
    if opaque:
        coloured = sum(1 for p in opaque if saturation(*p[:3]) >= 0.4 and max(p[:3]) >= 0.3)
        if coloured < COLOUR_SHARE * len(opaque):
            problems.append(f"only {coloured / len(opaque):.0%} of it is in colour")
        lums = sorted(luminance(*p[:3]) for p in opaque)
        main = lums[len(lums) // 2]
        motif = sum(1 for l in lums if contrast(l, main) >= 2.0)
        if motif < MOTIF_SHARE * len(opaque):
            problems.append(f"only {motif / len(opaque):.0%} of it stands out from its own ground: no motif")
    return problems


def write_previews(folder, icons):
    gap = 16
    height = max(h for _, _, h, _ in icons) + 2 * gap
    width = sum(w for _, w, _, _ in icons) + gap * (len(icons) + 1)
    for name, ground in (("black", (0, 0, 0)), ("white", (255, 255, 255))):
        rows = [[ground] * width for _ in range(height)]
        x0 = gap
        for _, w, h, pixels in icons:
            y0 = height - gap - h  # on a common baseline, as in a row of launchers
            for y in range(h):
                for x in range(w):
                    p = pixels[y * w + x]
                    rows[y0 + y][x0 + x] = tuple(round(255 * c) for c in over(p, [k / 255 for k in ground]))
            x0 += w + gap
        with open(os.path.join(folder, f"icons-on-{name}.png"), "wb") as out:
            out.write(png_bytes(width, height, rows))


def main(argv):
    previews = None
    if len(argv) >= 2 and argv[0] == "--previews":
        previews, argv = argv[1], argv[2:]
    if not argv:
        fail("no icons given")
    icons, failures = [], []
    for path in argv:
        width, height, pixels, texts = read_png(path)
        icons.append((path, width, height, pixels))
        for problem in check(path, pixels, width * height):
            failures.append(f"{path} ({width}x{height}): {problem}")
    if previews:
        os.makedirs(previews, exist_ok=True)
        write_previews(previews, icons)
    if failures:
        fail("\n  " + "\n  ".join(failures))
    print(f"icons: {len(icons)} read on black and on white")


if __name__ == "__main__":
    main(sys.argv[1:])
