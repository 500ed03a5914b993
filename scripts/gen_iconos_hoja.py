#!/usr/bin/env python3
"""Draws the main sheet's navigation pictures (Kelvora/Shell/res/images/301.png: one 32 x 32 picture
per page, in page order, magenta transparent) and the program icon (res/icons/110.png) from 16 x 16
character maps drawn at twice their size, so they can be changed by editing text."""
import os

import gen_iconos

RES = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'Kelvora', 'Shell', 'res')
gen_iconos.COLOURS.update({'m': (255, 0, 255), 'B': (8, 67, 126), 'G': (225, 241, 214)})

PAGES = [
    [  # General: the project's data sheet
        '................', '...##########...', '...#wwwwwwww#...', '...#wBBBBBBw#...', '...#wwwwwwww#...',
        '...#wkkkkkkw#...', '...#wwwwwwww#...', '...#wkkkkkww#...', '...#wwwwwwww#...', '...#wkkkkkkw#...',
        '...#wwwwwwww#...', '...#wkkkkwww#...', '...#wwwwwwww#...', '...##########...', '................',
        '................'],
    [  # Esquema: a compressor feeding two outlets
        '................', '................', '.####...........', '.#rr#bbbbbbbbb..', '.#rr#.......b...',
        '.####.......b...', '............b...', '.......bbbbbbbbb', '.......b.......b', '.......b.......b',
        '......###.....###', '......#g#.....#g#', '......###.....###', '................', '................',
        '................'],
    [  # Detalle: a magnifier over a drawing
        '................', '.kkkkkkkkkk.....', '.k........k.....', '.k.####...k.....', '.k#wwww#..k.....',
        '.k#wbbw#..k.....', '.k#wbbw#..k.....', '.k#wwww#..k.....', '.k.####...k.....', '.k.....##.k.....',
        '.k......##k.....', '.kkkkkkkk##.....', '..........##....', '................', '................',
        '................'],
    [  # Vista 3D: a block seen from above a corner
        '................', '.......##.......', '.....##bb##.....', '...##bbbbbb##...', '.##bbbbbbbbbb##.',
        '.#k##bbbbbb##b#.', '.#kkk##bb##bbb#.', '.#kkkkk##bbbbb#.', '.#kkkkk#bbbbbb#.', '.#kkkkk#bbbbbb#.',
        '.#kkkkk#bbbbbb#.', '.##kkkk#bbbbb##.', '...##kk#bbb##...', '.....##k##......', '.......#........',
        '................'],
    [  # Listado: a printed list
        '................', '..############..', '..#wwwwwwwwww#..', '..#w#kkkkkkkw#..', '..#wwwwwwwwww#..',
        '..#w#kkkkkkkw#..', '..#wwwwwwwwww#..', '..#w#kkkkkkkw#..', '..#wwwwwwwwww#..', '..#w#kkkkkkkw#..',
        '..#wwwwwwwwww#..', '..#w#kkkkkkkw#..', '..#wwwwwwwwww#..', '..############..', '................',
        '................'],
    [  # Catálogo: a closed book
        '................', '...##########...', '..#BBBBBBBBBB#..', '..#BwwwwwwwwB#..', '..#BwBBBBBBwB#..',
        '..#BwwwwwwwwB#..', '..#BBBBBBBBBB#..', '..#BBBBBBBBBB#..', '..#BBBBBBBBBB#..', '..#BBBBBBBBBB#..',
        '..#BBBBBBBBBB#..', '..#wwwwwwwwww#..', '...##########...', '................', '................',
        '................'],
    [  # Acerca de: information
        '................', '.....######.....', '...##bbbbbb##...', '..#bbbbwwbbbb#..', '..#bbbbwwbbbb#..',
        '.#bbbbbbbbbbbb#.', '.#bbbbwwwbbbbb#.', '.#bbbbbwwbbbbb#.', '.#bbbbbwwbbbbb#.', '.#bbbbbwwbbbbb#.',
        '..#bbbwwwwbbb#..', '..#bbbbbbbbbb#..', '...##bbbbbb##...', '.....######.....', '................',
        '................'],
]

PROGRAM = [
    '................', '.BBBBBBBBBBBBBB.', '.BGGGGGGGGGGGGB.', '.BG####GGGGGGGB.', '.BG#rr#bbbbbbGB.',
    '.BG#rr#GGGGGbGB.', '.BG####GGGGGbGB.', '.BGGGGGGbbbbbbB.', '.BGGGGGGbGGGGbB.', '.BGGGGG###GG###.',
    '.BGGGGG#g#GG#g#.', '.BGGGGG###GG###.', '.BGGGGGGGGGGGGB.', '.BBBBBBBBBBBBBB.', '................',
    '................']


def doubled(rows, background):
    rows = [r[:16].replace('.', background) for r in rows]
    return [''.join(c * 2 for c in row) for row in rows for _ in range(2)]


def main():
    for rows in PAGES + [PROGRAM]:
        assert len(rows) == 16 and all(len(r) >= 16 for r in rows)
    strips = [doubled(rows, 'm') for rows in PAGES]
    gen_iconos.write(os.path.join(RES, 'images', '301.png'), [''.join(parts) for parts in zip(*strips)])
    gen_iconos.write(os.path.join(RES, 'icons', '110.png'), doubled(PROGRAM, '.'))


if __name__ == '__main__':
    main()
