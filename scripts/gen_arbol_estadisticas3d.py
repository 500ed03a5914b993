#!/usr/bin/env python3
"""Writes the pictures of the 3D model's information trees (OstrelaBIM/Document/res/images/412.png):
eighty 16 x 16 pictures side by side, black transparent. 2 the current chapter and 3 an associated
document (sheets), 4 and 5 an open and a closed folder; the others, which the model's parts choose
for their lines, are round marks in colours that tell neighbouring numbers apart."""
import colorsys
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from gen_imagenes_capas3d import write_strip  # noqa: E402

SIZE, COUNT = 16, 80
CLEAR, INK = (0, 0, 0), (40, 40, 40)
PAPER, FOLDER = (250, 250, 235), (230, 180, 60)


def sheet(img, colour):
    for y in range(2, 15):
        for x in range(3, 13):
            img[y][x] = PAPER
    for i in range(2, 15):
        img[i][3] = img[i][12] = INK
    for x in range(3, 13):
        img[2][x] = img[14][x] = INK
    for y in (5, 8, 11):
        for x in range(5, 11):
            img[y][x] = colour


def folder(img, open_):
    for y in range(5, 14):
        for x in range(1, 15):
            img[y][x] = FOLDER
    for x in range(1, 7):
        img[4][x] = FOLDER
    for x in range(1, 15):
        img[13][x] = INK
    if open_:
        for y in range(8, 13):
            for x in range(3 + (12 - y), 15):
                img[y][x] = (250, 215, 110)


def mark(img, n):
    r, g, b = colorsys.hsv_to_rgb((n * 0.137) % 1.0, 0.7, 0.9)
    colour = (int(r * 255), int(g * 255), int(b * 255))
    for y in range(SIZE):
        for x in range(SIZE):
            if (x - 7.5) ** 2 + (y - 7.5) ** 2 <= 30:
                img[y][x] = colour
            elif (x - 7.5) ** 2 + (y - 7.5) ** 2 <= 40:
                img[y][x] = INK


def main():
    pictures = []
    for n in range(COUNT):
        img = [[CLEAR] * SIZE for _ in range(SIZE)]
        if n == 2:
            sheet(img, (200, 40, 40))
        elif n == 3:
            sheet(img, (40, 90, 200))
        elif n in (4, 5):
            folder(img, n == 4)
        else:
            mark(img, n)
        pictures.append(img)
    write_strip(pictures, 'Document', 'res', 'images', '412.png')


if __name__ == '__main__':
    main()
