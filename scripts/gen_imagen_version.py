#!/usr/bin/env python3
"""Draws the version picture of the About and General pages (Kelvora/Shell/res/images/307.png,
844 x 130): a light band under a dark blue rule, a pipe run with two outlets and the program's name
in block letters; the program draws its version and notice at the bottom right."""
import os
import struct
import zlib

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'Kelvora', 'Shell', 'res', 'images', '307.png')
WIDTH, HEIGHT = 844, 130
DARK_BLUE, BLUE, LIGHT_GREEN, WHITE = (8, 67, 126), (16, 74, 140), (225, 241, 214), (255, 255, 255)

GLYPHS = {
    'K': ['#...#', '#..#.', '#.#..', '##...', '#.#..', '#..#.', '#...#'],
    'E': ['#####', '#....', '#....', '####.', '#....', '#....', '#####'],
    'L': ['#....', '#....', '#....', '#....', '#....', '#....', '#####'],
    'V': ['#...#', '#...#', '#...#', '#...#', '#...#', '.#.#.', '..#..'],
    'O': ['.###.', '#...#', '#...#', '#...#', '#...#', '#...#', '.###.'],
    'R': ['####.', '#...#', '#...#', '####.', '#.#..', '#..#.', '#...#'],
    'A': ['.###.', '#...#', '#...#', '#####', '#...#', '#...#', '#...#'],
}
CELL, LETTERS_X, LETTERS_Y = 8, 28, 26


def mix(a, b, t):
    return tuple(round(x + (y - x) * t) for x, y in zip(a, b))


def picture():
    pixels = [[mix(LIGHT_GREEN, WHITE, x / (WIDTH - 1)) for x in range(WIDTH)] for _ in range(HEIGHT)]
    for y in range(6):
        pixels[y] = [DARK_BLUE] * WIDTH
    # The pipe run: a main line with two drops ending in outlets.
    for x in range(430, 740):
        for y in range(44, 50):
            pixels[y][x] = BLUE
    for drop in (540, 700):
        for y in range(50, 78):
            for x in range(drop - 3, drop + 3):
                pixels[y][x] = BLUE
        for y in range(78, 90):
            for x in range(drop - 9, drop + 9):
                pixels[y][x] = DARK_BLUE
    for y in range(34, 60):
        for x in range(400, 430):
            pixels[y][x] = DARK_BLUE
    for i, letter in enumerate('KELVORA'):
        for row, line in enumerate(GLYPHS[letter]):
            for col, c in enumerate(line):
                if c != '#':
                    continue
                x0, y0 = LETTERS_X + (i * 6 + col) * CELL, LETTERS_Y + row * CELL
                for y in range(y0, y0 + CELL):
                    for x in range(x0, x0 + CELL):
                        pixels[y][x] = DARK_BLUE
    return pixels


def png(pixels):
    raw = b''.join(b'\0' + b''.join(bytes(p) for p in row) for row in pixels)

    def chunk(kind, data):
        return struct.pack('>I', len(data)) + kind + data + struct.pack('>I', zlib.crc32(kind + data))

    header = struct.pack('>IIBBBBB', WIDTH, HEIGHT, 8, 2, 0, 0, 0)
    return b'\x89PNG\r\n\x1a\n' + chunk(b'IHDR', header) + chunk(b'IDAT', zlib.compress(raw, 9)) + chunk(b'IEND', b'')


if __name__ == '__main__':
    with open(OUT, 'wb') as f:
        f.write(png(picture()))
