#!/usr/bin/env python3
"""Writes OstrelaCAD's cursor pictures (OstrelaCAD/res/cursors/<id>.png): 32 x 32 RGBA, every
hot spot at (15, 15), which Tools/Cursores.cpp assumes. Tool cursors are a cross with the tool's
initial; selection cursors a cross with a pick box (599-601 dark, 699-701 light for dark
backgrounds); object-snap cursors a cross with the snap marker; the pan tool's hands and zoom."""
import os
import struct
import zlib

SIZE = 32
HOT = 15
BLACK, WHITE, CLEAR = (0, 0, 0, 255), (255, 255, 255, 255), (0, 0, 0, 0)

# A 3 x 5 font for the initials (rows top to bottom, bits left to right).
FONT = {
    'A': ['010', '101', '111', '101', '101'], 'B': ['110', '101', '110', '101', '110'],
    'C': ['011', '100', '100', '100', '011'], 'D': ['110', '101', '101', '101', '110'],
    'E': ['111', '100', '110', '100', '111'], 'G': ['011', '100', '101', '101', '011'],
    'I': ['111', '010', '010', '010', '111'], 'L': ['100', '100', '100', '100', '111'],
    'M': ['101', '111', '111', '101', '101'], 'P': ['110', '101', '110', '100', '100'],
    'R': ['110', '101', '110', '101', '101'], 'S': ['011', '100', '010', '001', '110'],
    'T': ['111', '010', '010', '010', '010'], 'U': ['101', '101', '101', '101', '111'],
    'V': ['101', '101', '101', '101', '010'], 'Z': ['111', '001', '010', '100', '111'],
    'K': ['101', '110', '100', '110', '101'], 'H': ['101', '101', '111', '101', '101'],
}
# Tool number -> the initial of its name ("línea" L, "polilínea" P, ...); 26 has no cursor and
# 31 (the pan tool) picks its own.
INITIALS = 'SVLPRPCATIZDSDEAIMDGESVPEPDPEUIEBTCPCCDDGSEV'


def canvas():
    return [[CLEAR] * SIZE for _ in range(SIZE)]


def put(img, x, y, colour):
    if 0 <= x < SIZE and 0 <= y < SIZE:
        img[y][x] = colour


def cross(img, ink, outline):
    for d in range(-10, 11):
        if abs(d) < 3:
            continue
        for o in (-1, 1):
            put(img, HOT + d, HOT + o, outline)
            put(img, HOT + o, HOT + d, outline)
    for d in range(-10, 11):
        if abs(d) < 3:
            continue
        put(img, HOT + d, HOT, ink)
        put(img, HOT, HOT + d, ink)


def box(img, x0, y0, x1, y1, ink):
    for x in range(x0, x1 + 1):
        put(img, x, y0, ink)
        put(img, x, y1, ink)
    for y in range(y0, y1 + 1):
        put(img, x0, y, ink)
        put(img, x1, y, ink)


def letter(img, ch, x0, y0):
    for r, row in enumerate(FONT[ch]):
        for c, bit in enumerate(row):
            if bit == '1':
                for dx in (0, 1):
                    for dy in (0, 1):
                        put(img, x0 + 2 * c + dx, y0 + 2 * r + dy, BLACK)


def circle(img, cx, cy, r, ink, fill=False):
    for y in range(cy - r - 1, cy + r + 2):
        for x in range(cx - r - 1, cx + r + 2):
            d = ((x - cx) ** 2 + (y - cy) ** 2) ** 0.5
            if (fill and d <= r) or abs(d - r) < 0.6:
                put(img, x, y, ink)


def line(img, x0, y0, x1, y1, ink):
    n = max(abs(x1 - x0), abs(y1 - y0), 1)
    for i in range(n + 1):
        put(img, round(x0 + (x1 - x0) * i / n), round(y0 + (y1 - y0) * i / n), ink)


def tool(number):
    img = canvas()
    cross(img, BLACK, WHITE)
    letter(img, INITIALS[number], 20, 20)
    return img


def selection(half, ink, outline):
    img = canvas()
    cross(img, ink, outline)
    box(img, HOT - half - 1, HOT - half - 1, HOT + half + 1, HOT + half + 1, outline)
    box(img, HOT - half, HOT - half, HOT + half, HOT + half, ink)
    return img


def snap(kind):
    img = canvas()
    cross(img, BLACK, WHITE)
    cx, cy = 24, 8
    if kind == 901:
        box(img, cx - 3, cy - 3, cx + 3, cy + 3, BLACK)
    elif kind == 902:
        line(img, cx - 4, cy + 3, cx, cy - 4, BLACK)
        line(img, cx, cy - 4, cx + 4, cy + 3, BLACK)
        line(img, cx - 4, cy + 3, cx + 4, cy + 3, BLACK)
    elif kind == 903:
        circle(img, cx, cy, 4, BLACK)
    elif kind == 904:
        circle(img, cx, cy, 4, BLACK)
        circle(img, cx, cy, 1, BLACK, True)
    elif kind == 905:
        for a, b in (((0, -4), (4, 0)), ((4, 0), (0, 4)), ((0, 4), (-4, 0)), ((-4, 0), (0, -4))):
            line(img, cx + a[0], cy + a[1], cx + b[0], cy + b[1], BLACK)
    elif kind == 906:
        line(img, cx - 4, cy - 4, cx + 4, cy + 4, BLACK)
        line(img, cx - 4, cy + 4, cx + 4, cy - 4, BLACK)
    elif kind == 907:
        line(img, cx - 4, cy - 4, cx + 4, cy - 4, BLACK)
        line(img, cx - 4, cy + 4, cx + 4, cy + 4, BLACK)
        line(img, cx - 4, cy - 4, cx + 4, cy + 4, BLACK)
        line(img, cx + 4, cy - 4, cx - 4, cy + 4, BLACK)
    elif kind == 908:
        line(img, cx - 4, cy + 4, cx + 4, cy + 4, BLACK)
        line(img, cx, cy - 4, cx, cy + 4, BLACK)
    elif kind == 909:
        circle(img, cx, cy + 1, 3, BLACK)
        line(img, cx - 5, cy - 3, cx + 5, cy - 3, BLACK)
    return img


def hand(closed):
    img = canvas()
    # palm
    for y in range(HOT - 2, HOT + 8):
        for x in range(HOT - 6, HOT + 6):
            put(img, x, y, WHITE)
    # fingers
    for i in range(4):
        x = HOT - 6 + 3 * i
        top = HOT - 2 if closed else HOT - 9
        for y in range(top, HOT - 1):
            put(img, x + 1, y, WHITE)
            put(img, x + 2, y, WHITE)
        box(img, x, top - 1, x + 3, HOT - 1, BLACK)
    box(img, HOT - 7, HOT - 2, HOT + 6, HOT + 8, BLACK)
    return img


def zoom():
    img = canvas()
    line(img, HOT, HOT - 12, HOT, HOT + 12, BLACK)
    for d in range(1, 5):
        line(img, HOT - d, HOT - 12 + d, HOT + d, HOT - 12 + d, BLACK)
        line(img, HOT - d, HOT + 12 - d, HOT + d, HOT + 12 - d, BLACK)
    circle(img, HOT + 7, HOT - 2, 4, BLACK)
    line(img, HOT + 10, HOT + 1, HOT + 13, HOT + 4, BLACK)
    return img


def png(img):
    raw = b''.join(b'\x00' + b''.join(struct.pack('4B', *px) for px in row) for row in img)

    def chunk(kind, data):
        return struct.pack('>I', len(data)) + kind + data + struct.pack('>I', zlib.crc32(kind + data) & 0xFFFFFFFF)

    header = struct.pack('>IIBBBBB', SIZE, SIZE, 8, 6, 0, 0, 0)
    return b'\x89PNG\r\n\x1a\n' + chunk(b'IHDR', header) + chunk(b'IDAT', zlib.compress(raw, 9)) + chunk(b'IEND', b'')


def main():
    out = os.path.join(os.path.dirname(__file__), '..', 'OstrelaCAD', 'res', 'cursors')
    pictures = {}
    for number in range(44):
        if number not in (0, 26, 31):
            pictures[600 + number] = tool(number)
    for half, ident in ((3, 599), (2, 600), (1, 601)):
        pictures[ident] = selection(half, BLACK, WHITE)
        pictures[ident + 100] = selection(half, WHITE, BLACK)
    for kind in range(901, 910):
        pictures[kind] = snap(kind)
    pictures[70] = hand(True)
    pictures[71] = zoom()
    pictures[631] = hand(False)
    for ident, img in sorted(pictures.items()):
        with open(os.path.join(out, f'{ident}.png'), 'wb') as f:
            f.write(png(img))


if __name__ == '__main__':
    main()
