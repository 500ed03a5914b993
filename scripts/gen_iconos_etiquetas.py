#!/usr/bin/env python3
"""Draws the icon strip of the 3D model's information labels (OstrelaBIM/Entities/res/images/459.png):
three 16 x 16 pictures on magenta, the strip's transparent colour: information (a blue disc with a
white i), warning (a yellow triangle with a black !) and error (a red disc with a white cross)."""
import gen_imagenes_capas3d as layers

SIZE = 16
MASK = (255, 0, 255)
BLUE, YELLOW, RED, WHITE, BLACK = (30, 90, 200), (240, 200, 30), (200, 30, 30), (255, 255, 255), (20, 20, 20)


def disc(img, colour):
    for y in range(SIZE):
        for x in range(SIZE):
            if (x - 7.5) ** 2 + (y - 7.5) ** 2 <= 7.2 ** 2:
                img[y][x] = colour


def information(img):
    disc(img, BLUE)
    for x in (7, 8):
        img[3][x] = img[4][x] = WHITE
        for y in range(6, 13):
            img[y][x] = WHITE


def warning(img):
    for y in range(1, 15):
        half = (y - 1) * 7.5 / 13
        for x in range(SIZE):
            if abs(x - 7.5) <= half + 0.5:
                img[y][x] = YELLOW
    for x in (7, 8):
        for y in range(5, 10):
            img[y][x] = BLACK
        img[11][x] = img[12][x] = BLACK


def error(img):
    disc(img, RED)
    for i in range(4, 12):
        for d in (0, 1):
            img[i][i + d - (1 if i + d > 11 else 0)] = WHITE
            img[i][15 - i - d + (1 if 15 - i - d < 4 else 0)] = WHITE


def main():
    pictures = []
    for draw in (information, warning, error):
        img = [[MASK] * SIZE for _ in range(SIZE)]
        draw(img)
        pictures.append(img)
    layers.write_strip(pictures, 'Entities', 'res', 'images', '459.png')


if __name__ == '__main__':
    main()
