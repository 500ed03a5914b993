#!/usr/bin/env python3
"""Writes the 3D view's cursor pictures (OstrelaBIM/Render/res/cursors/<id>.png): 32 x 32 RGBA,
every hot spot at (15, 15), which Render/ViewCursors.cpp assumes. Drawn with the 2D program's cursor pen
(scripts/gen_cursores.py): a tool's cursor (500 + the tool's number) is the cross with the tool's
letters; the snap modes' cursors (610 + mode - 1) the cross with the mode's marker; the
dynamic-view, zoom, view-point icon and clipping-box cursors are pictures of their own."""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from gen_cursores import BLACK, FONT, HOT, WHITE, box, canvas, circle, cross, hand, line, png, put, selection, snap, zoom  # noqa: E402

FONT.update({
    'F': ['111', '100', '110', '100', '100'], 'N': ['101', '111', '111', '111', '101'],
    'O': ['010', '101', '101', '101', '010'], 'Q': ['010', '101', '101', '111', '011'],
    'W': ['101', '101', '111', '111', '101'], 'X': ['101', '101', '010', '101', '101'],
    'Y': ['101', '101', '010', '010', '010'], 'J': ['001', '001', '001', '101', '010'],
    '3': ['111', '001', '011', '001', '111'], '2': ['110', '001', '010', '100', '111'],
    '?': ['110', '001', '010', '000', '010'],
})

# Tool number -> its letters (from the tool's name: "línea" L, "polilínea" PL, "cara 3D" C3 ...);
# numbers that name no tool have the bare cross.
TOOLS = {
    3: 'PT', 4: 'L', 5: 'PL', 6: 'C3', 7: 'S', 8: 'H', 9: 'DI', 10: 'LC', 11: 'PR', 12: 'PP', 13: 'DS',
    14: 'IS', 15: 'CI', 16: 'CP', 17: 'CS', 18: 'PI', 19: 'T', 20: 'M', 21: 'DU', 22: 'E', 23: 'G2', 24: 'G3',
    25: 'CO', 26: 'SI', 27: 'PA', 28: 'PO', 29: 'ES', 30: 'PN', 31: 'DE', 32: 'RE', 33: 'U', 34: 'PG',
    40: 'D', 41: 'ID', 42: 'A', 43: 'R', 60: 'US', 80: 'CE', 81: '', 82: 'EF', 83: 'EP', 84: 'PU',
    85: 'V', 86: 'RC', 87: 'CL', 88: 'AB', 89: '', 90: '', 91: 'CP', 92: '', 93: 'AR', 94: 'TO',
    95: 'TP', 96: 'IM', 97: 'VE',
}


def letters(img, text):
    """The tool's letters at the lower right, black on a white halo so they read on any model."""
    x0 = 32 - 7 * len(text)
    dots = [(x0 + 7 * i + 2 * c, 20 + 2 * r) for i, ch in enumerate(text)
            for r, row in enumerate(FONT[ch]) for c, bit in enumerate(row) if bit == '1']
    for x, y in dots:
        for dx in range(-1, 3):
            for dy in range(-1, 3):
                if 0 <= x + dx < 32 and 0 <= y + dy < 32 and img[y + dy][x + dx] != BLACK:
                    put(img, x + dx, y + dy, WHITE)
    for x, y in dots:
        for dx in (0, 1):
            for dy in (0, 1):
                put(img, x + dx, y + dy, BLACK)


def tool(text):
    img = canvas()
    cross(img, BLACK, WHITE)
    letters(img, text)
    return img


def orbit():
    """The dynamic view: a circle of two arrows round the hot spot."""
    img = canvas()
    circle(img, HOT, HOT, 9, WHITE)
    circle(img, HOT, HOT, 8, BLACK)
    for tip, d in (((HOT + 8, HOT), -1), ((HOT - 8, HOT), 1)):
        line(img, tip[0], tip[1], tip[0] - 3, tip[1] + 3 * d, BLACK)
        line(img, tip[0], tip[1], tip[0] + 3, tip[1] + 3 * d, BLACK)
    put(img, HOT, HOT, BLACK)
    return img


def pointer():
    """The view-point icon: a pointing hand whose finger tip is the hot spot."""
    img = canvas()
    for y in range(HOT, HOT + 13):
        for x in range(HOT - 1, HOT + 2):
            put(img, x, y, WHITE)
    for y in range(HOT + 6, HOT + 15):
        for x in range(HOT - 4, HOT + 9):
            put(img, x, y, WHITE)
    box(img, HOT - 2, HOT - 1, HOT + 2, HOT + 6, BLACK)
    box(img, HOT - 5, HOT + 6, HOT + 9, HOT + 15, BLACK)
    for x in (HOT + 2, HOT + 5):
        line(img, x, HOT + 6, x, HOT + 9, BLACK)
    return img


def grip():
    """A clipping box's handle: four arrows out of the hot spot."""
    img = canvas()
    for d in ((1, 0), (-1, 0), (0, 1), (0, -1)):
        for o in (-1, 1):
            line(img, HOT + d[1] * o, HOT + d[0] * o, HOT + d[0] * 11 + d[1] * o, HOT + d[1] * 11 + d[0] * o, WHITE)
        line(img, HOT, HOT, HOT + d[0] * 11, HOT + d[1] * 11, BLACK)
        tip = (HOT + d[0] * 11, HOT + d[1] * 11)
        line(img, tip[0], tip[1], tip[0] - d[0] * 3 + d[1] * 3, tip[1] - d[1] * 3 + d[0] * 3, BLACK)
        line(img, tip[0], tip[1], tip[0] - d[0] * 3 - d[1] * 3, tip[1] - d[1] * 3 - d[0] * 3, BLACK)
    return img


def main():
    pictures = {498: tool(''), 499: selection(2, BLACK, WHITE), 500: selection(3, BLACK, WHITE), 501: orbit(),
                502: zoom()}
    for number, text in TOOLS.items():
        pictures[500 + number] = tool(text)
    for ident, half in ((600, 3), (601, 2), (602, 1)):
        pictures[ident] = selection(half, WHITE, BLACK)  # the pick boxes on dark backgrounds
    pictures[603] = pointer()
    pictures[604] = grip()
    for mode in range(1, 10):
        pictures[609 + mode] = snap(900 + mode)
    pictures[619] = hand(False)
    pictures[620] = hand(True)
    pictures[743] = tool('?')
    out = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'OstrelaBIM', 'Render', 'res', 'cursors')
    for ident, img in sorted(pictures.items()):
        with open(os.path.join(out, f'{ident}.png'), 'wb') as f:
            f.write(png(img))


if __name__ == '__main__':
    main()
