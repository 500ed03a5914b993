#!/usr/bin/env python3
"""Draws the solar system's textures (data/Texturas/~Venus.png ... ~Pluton.png, 256 x 128 maps
around each body; ~AnilloSaturno.png, 256 x 16, the ring from its inner to its outer edge with
its gaps transparent) and the back-face texture ~Trasdos.png (64 x 64 grey hatching). Each body
is its own colours over smooth noise, banded for the giant planets; the same seed gives the same
pictures."""
import math
import os
import random
import struct
import zlib

FOLDER = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'data', 'Texturas')
WIDTH, HEIGHT = 256, 128

# name: (dark colour, light colour, banded)
BODIES = {
    '~Mercurio': ((96, 90, 84), (176, 168, 158), False),
    '~Venus': ((178, 140, 70), (236, 214, 160), False),
    '~LaTierra': ((20, 60, 140), (70, 130, 60), False),
    '~Luna': ((90, 90, 92), (200, 200, 196), False),
    '~Marte': ((120, 46, 22), (212, 120, 70), False),
    '~Jupiter': ((150, 100, 70), (236, 220, 196), True),
    '~Saturno': ((170, 140, 90), (240, 224, 180), True),
    '~Urano': ((120, 190, 200), (190, 234, 238), True),
    '~Neptuno': ((30, 60, 170), (90, 140, 230), True),
    '~Pluton': ((110, 90, 80), (220, 200, 180), False),
}


def png(path, width, height, rows, alpha):
    def chunk(kind, data):
        return struct.pack('>I', len(data)) + kind + data + struct.pack('>I', zlib.crc32(kind + data) & 0xFFFFFFFF)
    raw = b''.join(b'\x00' + bytes(v for pixel in row for v in pixel) for row in rows)
    header = struct.pack('>IIBBBBB', width, height, 8, 6 if alpha else 2, 0, 0, 0)
    with open(path, 'wb') as out:
        out.write(b'\x89PNG\r\n\x1a\n' + chunk(b'IHDR', header) + chunk(b'IDAT', zlib.compress(raw, 9)) + chunk(b'IEND', b''))


def smooth_noise(rng, cells_x, cells_y):
    """A value noise in [0, 1] that wraps around in x, sampled per pixel."""
    grid = [[rng.random() for _ in range(cells_x)] for _ in range(cells_y + 1)]

    def at(x, y):
        gx, gy = x * cells_x, y * cells_y
        x0, y0 = int(gx) % cells_x, min(int(gy), cells_y - 1)
        tx, ty = gx - int(gx), gy - int(gy)
        sx, sy = tx * tx * (3 - 2 * tx), ty * ty * (3 - 2 * ty)
        x1 = (x0 + 1) % cells_x
        top = grid[y0][x0] + (grid[y0][x1] - grid[y0][x0]) * sx
        bottom = grid[y0 + 1][x0] + (grid[y0 + 1][x1] - grid[y0 + 1][x0]) * sx
        return top + (bottom - top) * sy
    return at


def mix(a, b, t):
    return tuple(max(0, min(255, round(x + (y - x) * t))) for x, y in zip(a, b))


def body(name, dark, light, banded, rng):
    coarse, fine = smooth_noise(rng, 8, 4), smooth_noise(rng, 32, 16)
    rows = []
    for j in range(HEIGHT):
        v = (j + 0.5) / HEIGHT
        row = []
        for i in range(WIDTH):
            u = (i + 0.5) / WIDTH
            t = 0.65 * coarse(u, v) + 0.35 * fine(u, v)
            if banded:
                t = 0.5 + 0.35 * math.sin(v * math.pi * 14 + 2.5 * coarse(u, v)) + 0.15 * (fine(u, v) - 0.5)
            if name == '~LaTierra':
                land = t > 0.55
                colour = mix(light, (150, 120, 80), (t - 0.55) * 2) if land else mix(dark, (40, 100, 190), t)
                if abs(v - 0.5) > 0.42:
                    colour = (240, 244, 248)  # the ice caps
            else:
                colour = mix(dark, light, t)
            row.append(colour)
        rows.append(row)
    png(os.path.join(FOLDER, name + '.png'), WIDTH, HEIGHT, rows, False)


def ring(rng):
    width, height = 256, 16
    rows = []
    for _ in range(height):
        row = []
        for i in range(width):
            r = (i + 0.5) / width
            gap = 0.62 < r < 0.66 or r < 0.04
            brightness = 0.55 + 0.35 * math.sin(r * 60) * math.sin(r * 7)
            colour = mix((120, 100, 70), (230, 214, 180), brightness)
            row.append(colour + ((0,) if gap else (200,)))
        rows.append(row)
    png(os.path.join(FOLDER, '~AnilloSaturno.png'), width, height, rows, True)


def back_face():
    side = 64
    rows = [[(150, 150, 150) if (x + y) % 16 < 3 else (205, 205, 205) for x in range(side)] for y in range(side)]
    png(os.path.join(FOLDER, '~Trasdos.png'), side, side, rows, False)


def main():
    rng = random.Random(109)
    for name, (dark, light, banded) in BODIES.items():
        body(name, dark, light, banded, rng)
    ring(rng)
    back_face()


if __name__ == '__main__':
    main()
