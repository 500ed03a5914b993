#!/usr/bin/env python3
"""Writes the tool bars of the 3D model's layer and texture managers, 32 x 32 buttons side by side,
black transparent. OstrelaBIM/Model/res/images/50008.png: the layer pictures drawn twice as large
with a mark for each command: new, delete, rename, select all, current, visible, hide, lock,
unlock, calculation on, calculation off, colour. OstrelaBIM/Render/res/images/50018.png: a picture
with the marks of new, change, rename and delete."""
import gen_imagenes_capas3d as layers

SMALL, SIZE = 16, 32
PLUS, CROSS, CARET = (40, 160, 60), (210, 40, 40), (40, 40, 40)


def small(draw):
    img = [[layers.CLEAR] * SMALL for _ in range(SMALL)]
    draw(img)
    return img


def doubled(img):
    return [[img[y // 2][x // 2] for x in range(SIZE)] for y in range(SIZE)]


def mark_plus(img):
    for i in range(20, 31):
        img[25][i] = img[26][i] = PLUS
        img[i - 5][25] = img[i - 5][26] = PLUS


def mark_cross(img):
    for i in range(20, 31):
        for d in (0, 1):
            img[i - 2][i + d - 1] = CROSS
            img[i - 2][50 - i + d - 1] = CROSS


def mark_caret(img):
    for y in range(18, 31):
        img[y][26] = CARET
    for x in range(23, 30):
        img[18][x] = img[30][x] = CARET


def mark_all(img):
    for i in range(1, 31, 3):
        img[1][i] = img[30][i] = img[i][1] = img[i][30] = CARET


def mark_off(img):
    for i in range(4, 28):
        img[i][i] = img[i][i + 1] = CROSS


def sheet(img):
    layers.sheet(img, True, False)


def picture(img):
    """A framed picture of brick courses."""
    for y in range(2, 14):
        for x in range(2, 14):
            img[y][x] = layers.RED if (y // 3 + (x + (y // 3) % 2 * 2) // 4) % 2 else layers.SHEET
    for i in range(2, 14):
        img[2][i] = img[13][i] = img[i][2] = img[i][13] = layers.INK


def mark_change(img):
    for x in range(18, 31):
        img[22][x] = img[28][x] = PLUS
    for d in range(1, 4):
        img[22 - d][28 - d] = img[22 + d][28 - d] = PLUS
        img[28 - d][20 + d] = img[28 + d][20 + d] = PLUS


LAYER_BUTTONS = [
    (sheet, mark_plus), (sheet, mark_cross), (sheet, mark_caret), (sheet, mark_all),
    (layers.current, None), (layers.visible, None), (layers.visible, mark_off), (layers.locked, None),
    (layers.locked, mark_off), (layers.calculation, None), (layers.calculation, mark_off), (layers.colour, None),
]
TEXTURE_BUTTONS = [(picture, mark_plus), (picture, mark_change), (picture, mark_caret), (picture, mark_cross)]


def write(buttons, *place):
    pictures = []
    for draw, mark in buttons:
        img = doubled(small(draw))
        if mark:
            mark(img)
        pictures.append(img)
    layers.write_strip(pictures, *place)


def main():
    write(LAYER_BUTTONS, 'Model', 'res', 'images', '50008.png')
    write(TEXTURE_BUTTONS, 'Render', 'res', 'images', '50018.png')


if __name__ == '__main__':
    main()
