#!/usr/bin/env python3
"""Writes the button pictures of the progress window with a log (OstrelaBIM/UiKit/res/images/481.png): five
16 x 16 pictures side by side, black transparent: 0 resume, 1 pause, 2 cancel, 3 save the report,
4 close."""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from gen_imagenes_capas3d import write_strip  # noqa: E402

SIZE = 16
CLEAR = (0, 0, 0)
INK, GREEN, BLUE, RED = (40, 40, 40), (40, 160, 60), (50, 90, 190), (210, 50, 50)
PAPER, METAL, WOOD = (245, 245, 245), (170, 175, 185), (170, 110, 60)


def resume(img):
    """A triangle pointing right."""
    for x in range(4, 13):
        half = (x - 4) * 6 // 8
        for y in range(8 - (6 - half), 8 + (6 - half)):
            img[y][x] = GREEN


def pause(img):
    for y in range(3, 13):
        for x in (4, 5, 6, 9, 10, 11):
            img[y][x] = BLUE


def cancel(img):
    """A red cross, three pixels thick."""
    for i in range(3, 13):
        for d in (-1, 0, 1):
            for x, y in ((i + d, i), (15 - i + d, i)):
                if 0 <= x < SIZE:
                    img[y][x] = RED


def save(img):
    """A diskette: body, label and shutter."""
    for y in range(2, 14):
        for x in range(2, 14):
            img[y][x] = BLUE
    for y in range(2, 7):
        for x in range(4, 12):
            img[y][x] = PAPER
    for y in range(9, 14):
        for x in range(5, 11):
            img[y][x] = METAL
    for y in range(10, 13):
        img[y][9] = INK


def close(img):
    """An open door with the way out."""
    for y in range(2, 15):
        img[y][3] = img[y][12] = INK
    for x in range(3, 13):
        img[2][x] = INK
    for y in range(3, 15):
        for x in range(4, 9 - (y < 4)):
            img[y][x] = WOOD
    img[9][7] = INK
    for x in range(9, 16):
        img[8][x] = GREEN
    for d in range(1, 3):
        img[8 - d][15 - d] = img[8 + d][15 - d] = GREEN


def main():
    pictures = []
    for draw in (resume, pause, cancel, save, close):
        img = [[CLEAR] * SIZE for _ in range(SIZE)]
        draw(img)
        pictures.append(img)
    write_strip(pictures, 'UiKit', 'res', 'images', '481.png')


if __name__ == '__main__':
    main()
