#!/usr/bin/env python3
"""Draws the parameter page's two tool bars (OstrelaBIM/Entities/res/images): 50010.png, the table
bar (new, duplicate, rename, delete, calculate), and 50011.png, the parameter bar (new, duplicate,
modify, delete, find and replace); one 32 x 32 picture per button on magenta, from 16 x 16
character maps, so they can be changed by editing text."""
import os

import gen_iconos
import gen_iconos_hoja

RES = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'OstrelaBIM', 'Entities', 'res', 'images')
gen_iconos.COLOURS.update({'m': (255, 0, 255), 'B': (8, 67, 126)})

TABLE = [
    [  # new table: a grid with a star
        '..........y.....', '.........yyy....', '########..y.....', '#wwBwwww........', '#wwBwwww#.......',
        '#BBBBBBB#.......', '#wwBwwww#.......', '#BBBBBBB#.......', '#wwBwwww#.......', '#BBBBBBB#.......',
        '#wwBwwww#.......', '#########.......', '................', '................', '................',
        '................'],
    [  # duplicate table: two grids
        '................', '#######.........', '#wwBwww#........', '#BBB####.#......', '#wwB#wwBwww#....',
        '#BBB#BBBBBB#....', '#wwB#wwBwww#....', '####BBBBBBB#....', '....#wwBwww#....', '....#BBBBBB#....',
        '....#wwBwww#....', '....########....', '................', '................', '................',
        '................'],
    [  # rename table: a grid and a pencil
        '................', '#########.......', '#wwBwwww#....rr.', '#BBBBBBB#...r##r', '#wwBwwww#..yr##r',
        '#BBBBBBB#.yyy##.', '#wwBwwww#yyyyy..', '#BBBBBBByyyyy...', '#wwBwwwyyyyy....', '#######yyyy.....',
        '.......##yy.....', '.......###......', '................', '................', '................',
        '................'],
    [  # delete table: a grid crossed out
        '................', '#########.......', '#wwBwwww#.......', '#BBBBBBB#.......', '#wwBwwww#r...r..',
        '#BBBBBBB#.r.r...', '#wwBwwww#..r....', '#BBBBBBB#.r.r...', '#wwBwwww#r...r..', '#########.......',
        '................', '................', '................', '................', '................',
        '................'],
    [  # calculate table: a calculator
        '................', '..##########....', '..#gggggggg#....', '..#gggggggg#....', '..##########....',
        '..#ww#ww#ww#....', '..##########....', '..#ww#ww#ww#....', '..##########....', '..#ww#ww#rr#....',
        '..##########....', '..#ww#ww#rr#....', '..##########....', '................', '................',
        '................'],
]

PARAMETER = [
    [  # new parameter: x = with a star
        '..........y.....', '.........yyy....', '..........y.....', '................', '.#...#..........',
        '..#.#...#####...', '...#............', '..#.#...#####...', '.#...#..........', '................',
        '................', '................', '................', '................', '................',
        '................'],
    [  # duplicate parameter: two x =
        '................', '#...#...........', '.#.#..####......', '..#.............', '.#.#..####......',
        '#...#...........', '......#...#.....', '.......#.#..####', '........#.......', '.......#.#..####',
        '......#...#.....', '................', '................', '................', '................',
        '................'],
    [  # modify parameter: x = and a pencil
        '................', '.............rr.', '............r##r', '.#...#.....yr##r', '..#.#.....yyy##.',
        '...#.....yyyyy..', '..#.#...yyyyy...', '.#...#.yyyyy....', '......yyyy......', '......##yy......',
        '......###.......', '................', '................', '................', '................',
        '................'],
    [  # delete parameter: x = crossed out
        '................', '................', '.#...#....r...r.', '..#.#......r.r..', '...#.......r....',
        '..#.#.....r.r...', '.#...#...r...r..', '................', '................', '................',
        '................', '................', '................', '................', '................',
        '................'],
    [  # find and replace: a magnifying glass
        '................', '....####........', '...#wwww#.......', '..#wwwwww#......', '..#wwwwww#......',
        '..#wwwwww#......', '..#wwwwww#......', '...#wwww#.......', '....#####.......', '........###.....',
        '.........###....', '..........###...', '...........##...', '................', '................',
        '................'],
]


def strip(pictures):
    return [''.join(parts) for parts in zip(*[gen_iconos_hoja.doubled(rows, 'm') for rows in pictures])]


def main():
    for rows in TABLE + PARAMETER:
        assert len(rows) == 16 and all(len(r) == 16 for r in rows), rows
    gen_iconos.write(os.path.join(RES, '50010.png'), strip(TABLE))
    gen_iconos.write(os.path.join(RES, '50011.png'), strip(PARAMETER))


if __name__ == '__main__':
    main()
