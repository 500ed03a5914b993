#!/usr/bin/env python3
"""Draws the pictures of the block connection kinds (OstrelaBIM/Model/res/images): 482.png, the
32 x 32 strip drawn beside connection points (images 0 to 2 the block markers: red, blue and green
rings with a cross; the kinds' pictures from image 3 on), and 485.png, the 16 x 16 strip of the kinds' combo box, one image
per row of the kinds' table. Each kind is a disc in its own hue with a sign of what it does:
an arrow in, an arrow out, both, or a bar for the building elements."""
import colorsys
import math
import os
import struct
import zlib

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'OstrelaBIM', 'Model', 'res', 'images')

# The kinds in table order: (name, sign).
KINDS = [('Suelo', 'floor'), ('Techo', 'ceiling'), ('Paredes', 'wall'), ('Genérica', 'dot'),
         ('Entrada', 'in'), ('Salida', 'out'), ('Retorno', 'in'), ('Mezcla', 'both'), ('ACS', 'dot'),
         ('Entrada 2', 'in'), ('Salida 2', 'out'), ('Evacuación', 'out'), ('Genérica', 'dot'),
         ('Impulsión', 'out'), ('Retorno', 'in'), ('Admisión', 'in'), ('Expulsión', 'out'),
         ('Genérica', 'dot'), ('Alimentación', 'in'), ('Distribución', 'out'), ('Control', 'both'),
         ('Datos', 'both')]
FIRST_ICON = 3
ICON_STRIP = 25
COMBO_STRIP = 24


def inside_sign(sign, u, v):
    """Whether the point (u, v), both -1 to 1 across the disc, y up, belongs to the white sign."""
    def arrow(up, at):
        shaft = abs(u) <= 0.14 and (at - 0.55 <= v <= at + 0.2 if up else at - 0.2 <= v <= at + 0.55)
        tip = (at + 0.2 <= v <= at + 0.55 and abs(u) <= (at + 0.55 - v)) if up else \
              (at - 0.55 <= v <= at - 0.2 and abs(u) <= (v - at + 0.55))
        return shaft or tip
    if sign == 'in':
        return arrow(False, 0.0)
    if sign == 'out':
        return arrow(True, 0.0)
    if sign == 'both':
        left, right = u + 0.32, u - 0.32
        down = (abs(left) <= 0.1 and -0.2 <= v <= 0.55) or (-0.55 <= v <= -0.2 and abs(left) <= v + 0.55)
        up = (abs(right) <= 0.1 and -0.55 <= v <= 0.2) or (0.2 <= v <= 0.55 and abs(right) <= 0.55 - v)
        return down or up
    if sign == 'floor':
        return -0.55 <= v <= -0.3 and abs(u) <= 0.6
    if sign == 'ceiling':
        return 0.3 <= v <= 0.55 and abs(u) <= 0.6
    if sign == 'wall':
        return 0.3 <= u <= 0.55 and abs(v) <= 0.6
    return u * u + v * v <= 0.09


def picture(side, position):
    hue = (position * 0.61803) % 1.0
    colour = tuple(int(c * 255) for c in colorsys.hsv_to_rgb(hue, 0.75, 0.8))
    centre = (side - 1) / 2.0
    radius = side / 2.0 - 0.5
    rows = []
    for y in range(side):
        row = []
        for x in range(side):
            u, v = (x - centre) / radius, (centre - y) / radius
            r = math.hypot(u, v)
            if r > 1.0:
                row.append((0, 0, 0, 0))
            elif r > 1.0 - 2.0 / radius:
                row.append((40, 40, 40, 255))
            elif inside_sign(KINDS[position][1], u, v):
                row.append((255, 255, 255, 255))
            else:
                row.append(colour + (255,))
        rows.append(row)
    return rows


def strip(side, count, placed):
    rows = [[(0, 0, 0, 0)] * (side * count) for _ in range(side)]
    for index, position in placed:
        for y, row in enumerate(picture(side, position)):
            rows[y][index * side:(index + 1) * side] = row
    return rows


def png(rows):
    raw = b''.join(b'\0' + b''.join(bytes(p) for p in row) for row in rows)

    def chunk(kind, data):
        return struct.pack('>I', len(data)) + kind + data + struct.pack('>I', zlib.crc32(kind + data))

    header = struct.pack('>IIBBBBB', len(rows[0]), len(rows), 8, 6, 0, 0, 0)
    return b'\x89PNG\r\n\x1a\n' + chunk(b'IHDR', header) + chunk(b'IDAT', zlib.compress(raw, 9)) + chunk(b'IEND', b'')


MARKERS = [(220, 30, 30), (40, 60, 210), (20, 150, 40)]


def marker(colour, side=32):
    # A ring of radius 9 to 12.5 px with a cross inside and a faint fill.
    c = (side - 1) / 2.0
    rows = []
    for y in range(side):
        row = []
        for x in range(side):
            r = math.hypot(x - c, y - c)
            if 9.0 <= r <= 12.5 or (r < 9.0 and (abs(x - c) < 1.0 or abs(y - c) < 1.0)):
                row.append(colour + (255,))
            elif r < 9.0:
                row.append(colour + (60,))
            else:
                row.append((0, 0, 0, 0))
        rows.append(row)
    return rows


def main():
    os.makedirs(OUT, exist_ok=True)
    icons = strip(32, ICON_STRIP, [(FIRST_ICON + n, n) for n in range(len(KINDS))])
    for i, colour in enumerate(MARKERS):
        for y, row in enumerate(marker(colour)):
            icons[y][i * 32:(i + 1) * 32] = row
    with open(os.path.join(OUT, '482.png'), 'wb') as f:
        f.write(png(icons))
    with open(os.path.join(OUT, '485.png'), 'wb') as f:
        f.write(png(strip(16, COMBO_STRIP, [(n, n) for n in range(len(KINDS))])))


if __name__ == '__main__':
    main()
