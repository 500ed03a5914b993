#!/usr/bin/env python3
"""Writes the layer pictures (OstrelaBIM/UiKit/res/images/415.png): nine 16 x 16 pictures side by side, black
transparent: 0 empty layer, 1 layer with entities, 2 and 3 the same for a layer that cannot be
deleted, 4 current, 5 visible, 6 locked, 7 calculation, 8 colour."""
import os
import struct
import zlib

SIZE, COUNT = 16, 9
CLEAR = (0, 0, 0)
INK, SHEET, FILL = (40, 40, 40), (250, 250, 235), (90, 140, 210)
PIN, GREEN, GOLD, RED = (200, 40, 40), (40, 160, 60), (200, 160, 30), (220, 60, 60)


def sheet(img, dots, pinned):
    """A sheet seen in perspective, with the entities' dots and the pin of a kept layer."""
    for y in range(6, 13):
        for x in range(2 + (12 - y) // 2, 14 - (y - 6) // 2):
            img[y][x] = SHEET
    for x in range(5, 14):
        img[6][x] = INK
    for x in range(2, 11):
        img[12][x] = INK
    for y in range(6, 13):
        img[y][2 + (12 - y) // 2] = INK
        img[y][13 - (y - 6) // 2] = INK
    if dots:
        for x, y in ((6, 9), (9, 8), (8, 10)):
            img[y][x] = FILL
            img[y][x + 1] = FILL
    if pinned:
        for y in range(1, 6):
            img[y][12] = PIN
        for x in range(11, 14):
            img[1][x] = PIN


def current(img):
    for i in range(5):
        for y in range(8 - i, 9 + i):
            img[y][4 + i] = GREEN
            img[y][5 + i] = GREEN
    for y in range(3, 14):
        img[y][10] = GREEN


def visible(img):
    for x in range(2, 14):
        dy = int(3.5 * (1 - ((x - 7.5) / 6) ** 2))
        img[8 - dy][x] = INK
        img[8 + dy][x] = INK
    for y in range(6, 11):
        for x in range(6, 10):
            img[y][x] = FILL


def locked(img):
    for y in range(7, 14):
        for x in range(3, 13):
            img[y][x] = GOLD
    for y in range(3, 8):
        img[y][5] = INK
        img[y][10] = INK
    for x in range(5, 11):
        img[2][x] = INK
    img[10][8] = img[11][8] = INK


def calculation(img):
    for x in range(2, 14):
        img[12][x] = INK
    for x, y in ((3, 11), (5, 7), (8, 9), (11, 4)):
        for yy in range(y, 12):
            img[yy][x] = FILL
            img[yy][x + 1] = FILL


def colour(img):
    for y in range(3, 13):
        for x in range(3, 13):
            img[y][x] = RED if x < 8 else FILL if y < 8 else GREEN
    for i in range(3, 13):
        img[3][i] = img[12][i] = img[i][3] = img[i][12] = INK


def write_strip(pictures, *place):
    """Writes square RGB pictures side by side as the PNG file at OstrelaBIM/<place...>."""
    side, count = len(pictures[0]), len(pictures)
    rows = b''.join(b'\0' + bytes(c for n in range(count) for px in pictures[n][y] for c in px) for y in range(side))
    def chunk(kind, data):
        return struct.pack('>I', len(data)) + kind + data + struct.pack('>I', zlib.crc32(kind + data) & 0xffffffff)
    png = (b'\x89PNG\r\n\x1a\n' + chunk(b'IHDR', struct.pack('>IIBBBBB', side * count, side, 8, 2, 0, 0, 0)) +
           chunk(b'IDAT', zlib.compress(rows, 9)) + chunk(b'IEND', b''))
    with open(os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'OstrelaBIM', *place), 'wb') as f:
        f.write(png)


def main():
    pictures = []
    for n in range(COUNT):
        img = [[CLEAR] * SIZE for _ in range(SIZE)]
        if n < 4:
            sheet(img, n % 2 == 1, n >= 2)
        else:
            (current, visible, locked, calculation, colour)[n - 4](img)
        pictures.append(img)
    write_strip(pictures, 'UiKit', 'res', 'images', '415.png')


if __name__ == '__main__':
    main()
