#!/usr/bin/env python3
"""Writes the tool bars of the symbol library, 32 x 32 buttons side by side, black transparent.
OstrelaBIM/UiKit/res/images/50002.png, over the blocks: a block with a mark for modify, delete, rename,
select all, export, turn left, turn right, tilt up, tilt down and refresh.
OstrelaBIM/UiKit/res/images/50003.png, over the categories: a folder with the marks of new, rename,
delete and export."""
import gen_barras_gestores3d as bars
import gen_imagenes_capas3d as layers

ARROW = (30, 110, 200)
TOP, SIDE, FRONT = (150, 190, 235), (70, 120, 190), (110, 155, 215)
FOLDER, FOLDER_EDGE = (235, 200, 90), (150, 110, 30)


def block(img):
    """A small cube seen from above and to the right."""
    for y in range(5, 9):
        for x in range(4 + (8 - y), 12 + (8 - y)):
            img[y][x] = TOP
    for y in range(9, 15):
        for x in range(4, 12):
            img[y][x] = FRONT
        for x in range(12, 12 + max(0, 4 - (y - 11)) if y > 11 else 16):
            img[y][x] = SIDE
    for x in range(4, 12):
        img[9][x] = img[14][x] = layers.INK


def folder(img):
    for y in range(5, 14):
        for x in range(2, 14):
            img[y][x] = FOLDER
    for x in range(2, 7):
        img[4][x] = FOLDER
    for i in range(2, 14):
        img[5][i] = img[13][i] = FOLDER_EDGE
    for y in range(5, 14):
        img[y][2] = img[y][13] = FOLDER_EDGE


def arrow(img, dx, dy):
    """An arrow in the lower right quarter pointing along (dx, dy)."""
    cx, cy = 25, 24
    for t in range(-5, 6):
        img[cy + dy * t][cx + dx * t] = ARROW
        img[cy + dy * t + abs(dx)][cx + dx * t + abs(dy)] = ARROW
    for d in range(1, 5):
        tip_x, tip_y = cx + dx * 5, cy + dy * 5
        img[tip_y - dy * d + dx * d][tip_x - dx * d + dy * d] = ARROW
        img[tip_y - dy * d - dx * d][tip_x - dx * d - dy * d] = ARROW


def mark_export(img):
    arrow(img, 1, 0)
    for y in range(18, 31):
        img[y][18] = layers.INK


def mark_refresh(img):
    for x in range(19, 31):
        for y in range(17, 31):
            r = ((x - 24.5) ** 2 + (y - 23.5) ** 2) ** 0.5
            if 4.5 <= r <= 6.2 and not (x > 25 and y < 23):
                img[y][x] = ARROW
    for d in range(4):
        img[17 + d][27 + d] = img[17 + d][26 + d] = ARROW
        img[21][27 + d] = ARROW


BLOCK_BUTTONS = [
    (block, bars.mark_change), (block, bars.mark_cross), (block, bars.mark_caret), (block, bars.mark_all),
    (block, mark_export), (block, lambda img: arrow(img, -1, 0)), (block, lambda img: arrow(img, 1, 0)),
    (block, lambda img: arrow(img, 0, -1)), (block, lambda img: arrow(img, 0, 1)), (block, mark_refresh),
]
CATEGORY_BUTTONS = [(folder, bars.mark_plus), (folder, bars.mark_caret), (folder, bars.mark_cross),
                    (folder, mark_export)]


def main():
    bars.write(BLOCK_BUTTONS, 'UiKit', 'res', 'images', '50002.png')
    bars.write(CATEGORY_BUTTONS, 'UiKit', 'res', 'images', '50003.png')


if __name__ == '__main__':
    main()
