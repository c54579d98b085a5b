"""Lumbrel's application icon for the desktop: the tank circuit on a rounded blue tile.

Menus, docks, task switchers and software centres put an application's icon on any ground,
light or dark, so the icon brings its own: an opaque tile in a blue that keeps a contrast of
more than 3:1 against both black and white, a darker base along its bottom edge for depth,
and on it the circuit of the window's icon in white with the coil in copper. The shapes are
laid out on a 128-unit square; small sizes get fewer turns and thicker lines, since a line
under about a pixel and a half no longer reads.

Used by generate_icons.py, which writes the files.
"""

import math

# The palette: blues for the tile, white for the wire and the plates, copper for the coil.
TILE_TOP = (0x35, 0x84, 0xE4)
TILE_BOTTOM = (0x1C, 0x71, 0xD8)
TILE_BASE = (0x1A, 0x5F, 0xB4)
WIRE = (0xFF, 0xFF, 0xFF)
COPPER = (0xFF, 0xA3, 0x48)

# The tile, in 128ths: the body, and the base that shows below it.
TILE_LEFT, TILE_RIGHT = 8.0, 120.0
TILE_TOP_Y, TILE_BODY_BOTTOM, TILE_BASE_BOTTOM = 8.0, 114.0, 120.0
TILE_RADIUS = 22.0



class Style:
    """The circuit as drawn at one size, in 128ths: the loop's sides, the turns of the coil
    along its top and the plates of the capacitor in its bottom, with line widths. Centres of
    the 16 pixel drawing's lines fall on pixel centres (4 more than a multiple of 8), so that its
    one-pixel lines are sharp.
    """

    def __init__(self, turns, wire, coil, plate, plate_gap, plate_half, loop, leg, inset):
        self.turns = turns
        self.wire = wire
        self.coil = coil
        self.plate = plate
        self.plate_gap = plate_gap  # between the plates' centres
        self.plate_half = plate_half  # half the plates' height
        self.left, self.right, self.top, self.bottom = loop
        self.leg = leg  # each turn stands on legs this tall, so that it reads as a coil
        self.inset = inset  # from the loop's corners to the coil's first and last feet


def style_for(size):
    if size <= 16:
        return Style(2, 8, 12, 8, 24, 16, (28, 100, 60, 92), 0, 8)
    if size <= 32:
        return Style(3, 10, 11, 11, 24, 18, (26, 102, 56, 94), 4, 8)
    if size <= 64:
        return Style(3, 7, 10, 10, 20, 17, (26, 102, 54, 94), 5, 8)
    return Style(4, 6, 9, 9, 16, 17, (26, 102, 54, 94), 5, 8)


def coil_span(style):
    """The coil's first and last feet on the top wire, and the radius of each turn."""
    left, right = style.left + style.inset, style.right - style.inset
    return left, right, (right - left) / (2 * style.turns)


def plate_centres(style):
    return (64.0 - style.plate_gap / 2, 64.0 + style.plate_gap / 2)


# ---- signed distances, negative inside --------------------------------------------------


def distance_to_segment(px, py, x0, y0, x1, y1):
    dx, dy = x1 - x0, y1 - y0
    length2 = dx * dx + dy * dy
    t = 0.0 if length2 == 0 else max(0.0, min(1.0, ((px - x0) * dx + (py - y0) * dy) / length2))
    return math.hypot(px - (x0 + t * dx), py - (y0 + t * dy))


def distance_to_upper_arc(px, py, cx, cy, r):
    if py <= cy:
        return abs(math.hypot(px - cx, py - cy) - r)
    return min(math.hypot(px - (cx - r), py - cy), math.hypot(px - (cx + r), py - cy))


def rounded_box(px, py, x0, y0, x1, y1, r):
    qx = abs(px - (x0 + x1) / 2) - ((x1 - x0) / 2 - r)
    qy = abs(py - (y0 + y1) / 2) - ((y1 - y0) / 2 - r)
    outside = math.hypot(max(qx, 0.0), max(qy, 0.0))
    return outside + min(max(qx, qy), 0.0) - r


def wire_segments(style):
    coil_left, coil_right, _ = coil_span(style)
    plate_left, plate_right = plate_centres(style)
    return [
        (style.left, style.top, coil_left, style.top),
        (coil_right, style.top, style.right, style.top),
        (style.left, style.top, style.left, style.bottom),
        (style.right, style.top, style.right, style.bottom),
        (style.left, style.bottom, plate_left, style.bottom),
        (plate_right, style.bottom, style.right, style.bottom),
    ]


def coil_legs(style):
    left, _, radius = coil_span(style)
    top = style.top - style.leg
    return [(left + 2 * radius * t, style.top, left + 2 * radius * t, top) for t in range(style.turns + 1)]


def turn_centres(style):
    left, _, radius = coil_span(style)
    return [(left + radius * (2 * t + 1), style.top - style.leg) for t in range(style.turns)]


def wire_distance(px, py, style):
    return min(distance_to_segment(px, py, *s) for s in wire_segments(style)) - style.wire / 2


def coil_distance(px, py, style):
    _, _, radius = coil_span(style)
    d = min(distance_to_upper_arc(px, py, cx, cy, radius) for cx, cy in turn_centres(style))
    if style.leg > 0:
        d = min(d, min(distance_to_segment(px, py, *s) for s in coil_legs(style)))
    return d - style.coil / 2


def plate_distance(px, py, style):
    half = style.plate / 2
    top, bottom = style.bottom - style.plate_half, style.bottom + style.plate_half
    return min(rounded_box(px, py, cx - half, top, cx + half, bottom, 1.0) for cx in plate_centres(style))


# ---- raster -------------------------------------------------------------------------------


def coverage(distance_in_pixels):
    """Area of a pixel inside an edge that passes at this distance from its centre."""
    return max(0.0, min(1.0, 0.5 - distance_in_pixels))


def mix(a, b, t):
    return tuple(x + (y - x) * t for x, y in zip(a, b))


def over(dst, colour, alpha):
    """Paints colour with alpha over dst, both (r, g, b, a) with premultiplied colour."""
    r, g, b, a = dst
    return (
        colour[0] * alpha + r * (1 - alpha),
        colour[1] * alpha + g * (1 - alpha),
        colour[2] * alpha + b * (1 - alpha),
        alpha + a * (1 - alpha),
    )


def render(size):
    """The icon as rows of 8-bit (r, g, b, a) tuples, straight alpha."""
    style = style_for(size)
    scale = size / 128
    rows = []
    for y in range(size):
        row = []
        for x in range(size):
            px, py = (x + 0.5) / scale, (y + 0.5) / scale
            pixel = (0.0, 0.0, 0.0, 0.0)
            base = rounded_box(px, py, TILE_LEFT, TILE_TOP_Y, TILE_RIGHT, TILE_BASE_BOTTOM, TILE_RADIUS)
            pixel = over(pixel, TILE_BASE, coverage(base * scale))
            body = rounded_box(px, py, TILE_LEFT, TILE_TOP_Y, TILE_RIGHT, TILE_BODY_BOTTOM, TILE_RADIUS)
            t = (py - TILE_TOP_Y) / (TILE_BODY_BOTTOM - TILE_TOP_Y)
            pixel = over(pixel, mix(TILE_TOP, TILE_BOTTOM, max(0.0, min(1.0, t))), coverage(body * scale))
            pixel = over(pixel, WIRE, coverage(wire_distance(px, py, style) * scale))
            pixel = over(pixel, WIRE, coverage(plate_distance(px, py, style) * scale))
            pixel = over(pixel, COPPER, coverage(coil_distance(px, py, style) * scale))
            r, g, b, a = pixel
            if a == 0:
                row.append((0, 0, 0, 0))
            else:
                row.append((round(r / a), round(g / a), round(b / a), round(255 * a)))
        rows.append(row)
    return rows


# ---- SVG ----------------------------------------------------------------------------------


def fmt(value):
    return f"{value:g}"


def hex_colour(rgb):
    return "#" + "".join(f"{c:02x}" for c in rgb)


def svg(generated_by):
    style = style_for(128)
    wires = " ".join(f"M{fmt(x0)} {fmt(y0)}L{fmt(x1)} {fmt(y1)}" for x0, y0, x1, y1 in wire_segments(style))
    _, _, radius = coil_span(style)
    r = fmt(radius)
    coil = [f"M{fmt(x0)} {fmt(y0)}L{fmt(x1)} {fmt(y1)}" for x0, y0, x1, y1 in coil_legs(style)]
    coil += [f"M{fmt(cx - radius)} {fmt(cy)}A{r} {r} 0 0 1 {fmt(cx + radius)} {fmt(cy)}" for cx, cy in turn_centres(style)]
    plates = "\n    ".join(
        f'<rect x="{fmt(cx - style.plate / 2)}" y="{fmt(style.bottom - style.plate_half)}" '
        f'width="{fmt(style.plate)}" height="{fmt(2 * style.plate_half)}" rx="1"/>'
        for cx in plate_centres(style)
    )
    width = fmt(TILE_RIGHT - TILE_LEFT)
    return f"""<?xml version="1.0" encoding="UTF-8"?>
<!-- Lumbrel: a parallel LC tank circuit on a blue tile; {generated_by} -->
<svg xmlns="http://www.w3.org/2000/svg" width="128" height="128" viewBox="0 0 128 128">
  <defs>
    <linearGradient id="tile" x1="0" y1="{fmt(TILE_TOP_Y)}" x2="0" y2="{fmt(TILE_BODY_BOTTOM)}" gradientUnits="userSpaceOnUse">
      <stop offset="0" stop-color="{hex_colour(TILE_TOP)}"/>
      <stop offset="1" stop-color="{hex_colour(TILE_BOTTOM)}"/>
    </linearGradient>
  </defs>
  <rect x="{fmt(TILE_LEFT)}" y="{fmt(TILE_TOP_Y)}" width="{width}" height="{fmt(TILE_BASE_BOTTOM - TILE_TOP_Y)}" rx="{fmt(TILE_RADIUS)}" fill="{hex_colour(TILE_BASE)}"/>
  <rect x="{fmt(TILE_LEFT)}" y="{fmt(TILE_TOP_Y)}" width="{width}" height="{fmt(TILE_BODY_BOTTOM - TILE_TOP_Y)}" rx="{fmt(TILE_RADIUS)}" fill="url(#tile)"/>
  <path d="{wires}" fill="none" stroke="{hex_colour(WIRE)}" stroke-width="{fmt(style.wire)}" stroke-linecap="round"/>
  <g fill="{hex_colour(WIRE)}">
    {plates}
  </g>
  <path d="{" ".join(coil)}" fill="none" stroke="{hex_colour(COPPER)}" stroke-width="{fmt(style.coil)}" stroke-linecap="round"/>
</svg>
"""
