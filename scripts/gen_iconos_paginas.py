#!/usr/bin/env python3
"""Draws the pictures of the General and Catálogo pages (Kelvora/Shell/res): the General page's
file and logo buttons (icons/<id>.png), its option tabs' pictures (images/309.png: configuration,
then calculation, on black) and the catalogue page's tool bar (images/118.png: one 32 x 32 picture
per button, magenta transparent), from 16 x 16 character maps, so they can be changed by editing text."""
import os

import gen_iconos
import gen_iconos_hoja

RES = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'Kelvora', 'Shell', 'res')
gen_iconos.COLOURS.update({'m': (255, 0, 255), 'n': (0, 0, 0), 'B': (8, 67, 126)})

BUTTONS = {
    302: [  # new: a blank sheet with a folded corner
        '................', '...########.....', '...#wwwwww##....', '...#wwwwww#w#...', '...#wwwwww####..',
        '...#wwwwwwwww#..', '...#wwwwwwwww#..', '...#wwwwwwwww#..', '...#wwwwwwwww#..', '...#wwwwwwwww#..',
        '...#wwwwwwwww#..', '...#wwwwwwwww#..', '...#wwwwwwwww#..', '...###########..', '................',
        '................'],
    303: [  # open: an open folder
        '................', '................', '.####...........', '#yyyy#..........', '#yyyyy#######...',
        '#yyyyyyyyyyy#...', '#yyy###########.', '#yy#yyyyyyyyyy#.', '#yy#yyyyyyyyy#..', '#y#yyyyyyyyyy#..',
        '#y#yyyyyyyyy#...', '##yyyyyyyyyy#...', '#############...', '................', '................',
        '................'],
    304: [  # save: a diskette
        '................', '.#############..', '.#B#wwwwwww#B#..', '.#B#wwwwwww#B#..', '.#B#wwwwwww#B#..',
        '.#B#########B#..', '.#BBBBBBBBBBB#..', '.#BBBBBBBBBBB#..', '.#BB#######BB#..', '.#BB#kk#ww#BB#..',
        '.#BB#kk#ww#BB#..', '.#BB#kk#ww#BB#..', '.#############..', '................', '................',
        '................'],
    305: [  # save as: a diskette and a pencil
        '................', '.##########.....', '.#B#wwww#B#.....', '.#B#wwww#B#..rr.', '.#B######B#.r##r',
        '.#BBBBBBBB#yr##r', '.#BB####B#yyy##.', '.#BB#kk#Byyyyy..', '.#BB#kk#yyyyy...', '.#######yyyyy...',
        '.......#yyyy....', '.......##yy.....', '.......###......', '................', '................',
        '................'],
    326: [  # choose the logo: a framed picture
        '................', '.##############.', '.#wwwwwwwwwwww#.', '.#wwwwwwwwyyww#.', '.#wwwwwwwwyyww#.',
        '.#wwwwwwwwwwww#.', '.#wwwwgwwwwwww#.', '.#wwwgggwwwwww#.', '.#wwgggggwbwww#.', '.#wgggggggbbbw#.',
        '.#gggggggbbbbb#.', '.#gggggggbbbbb#.', '.##############.', '................', '................',
        '................'],
    327: [  # remove the logo: the picture crossed out
        '................', '.##############.', '.#rrwwwwwwwwrr#.', '.#wrrwwwwwyrrw#.', '.#wwrrwwwwrrww#.',
        '.#wwwrrwwrrwww#.', '.#wwwwrrrrwwww#.', '.#wwwgrrrrwwww#.', '.#wwgrrggrrwww#.', '.#wgrrgggbrrbw#.',
        '.#grrggggbbrrb#.', '.#rrgggggbbbrr#.', '.##############.', '................', '................',
        '................'],
}

TABS = [
    [  # configuration: a cog
        'nnnnnnnnnnnnnnnn', 'nnnnnnkknnnnnnnn', 'nnknnkkkknnknnnn', 'nkkkkkkkkkkknnnn', 'nnkkkkwwkkkknnnn',
        'nnkkkwnnwkkknnnn', 'kkkkwnnnnwkkkknn', 'kkkkwnnnnwkkkknn', 'nnkkkwnnwkkknnnn', 'nnkkkkwwkkkknnnn',
        'nkkkkkkkkkkknnnn', 'nnknnkkkknnknnnn', 'nnnnnnkknnnnnnnn', 'nnnnnnnnnnnnnnnn', 'nnnnnnnnnnnnnnnn',
        'nnnnnnnnnnnnnnnn'],
    [  # calculation: a calculator
        'nnnnnnnnnnnnnnnn', 'nnn##########nnn', 'nnn#gggggggg#nnn', 'nnn#gggggggg#nnn', 'nnn##########nnn',
        'nnn#ww#ww#ww#nnn', 'nnn##########nnn', 'nnn#ww#ww#ww#nnn', 'nnn##########nnn', 'nnn#ww#ww#rr#nnn',
        'nnn##########nnn', 'nnn#wwwww#rr#nnn', 'nnn##########nnn', 'nnnnnnnnnnnnnnnn', 'nnnnnnnnnnnnnnnn',
        'nnnnnnnnnnnnnnnn'],
]

TOOL_BAR = [
    [  # 32701 the catalogue: an open book
        '................', '................', '.bbbbbb..bbbbbb.', '.bwwwwwb.bwwwwwb', '.bwkkkwb.bwkkkwb',
        '.bwwwwwb.bwwwwwb', '.bwkkkwb.bwkkkwb', '.bwwwwwb.bwwwwwb', '.bwkkkwb.bwkkkwb', '.bwwwwwb.bwwwwwb',
        '.bwkkkwb.bwkkkwb', '.bwwwwwbbbwwwwwb', '.bbbbbbb.bbbbbbb', '................', '................',
        '................'],
    [  # 32702 online documentation: a globe
        '................', '.....bbbbbb.....', '...bbgbbbbbbb...', '..bgggbbbbggbb..', '.bbgggbbbgggggb.',
        '.bbbggbbbgggggb.', '.bbbbbbbbbggggb.', '.bbbbbbbbbbggbb.', '.bbbbbggbbbbbbb.', '.bbbbgggggbbbbb.',
        '.bbbbggggbbbbbb.', '..bbbbggbbbbbb..', '...bbbbbbbbbb...', '.....bbbbbb.....', '................',
        '................'],
    [  # 32703 back: an arrow to the left
        '................', '................', '................', '.....b..........', '....bb..........',
        '...bbbbbbbbbbb..', '..bbbbbbbbbbbb..', '.bbbbbbbbbbbbb..', '..bbbbbbbbbbbb..', '...bbbbbbbbbbb..',
        '....bb..........', '.....b..........', '................', '................', '................',
        '................'],
    [  # 32704 forward: an arrow to the right
        '................', '................', '................', '..........b.....', '..........bb....',
        '..bbbbbbbbbbb...', '..bbbbbbbbbbbb..', '..bbbbbbbbbbbbb.', '..bbbbbbbbbbbb..', '..bbbbbbbbbbb...',
        '..........bb....', '..........b.....', '................', '................', '................',
        '................'],
    [  # 32705 refresh: a turning arrow
        '................', '......gggg......', '....gg....gg.g..', '...g.......ggg..', '..g.......gggg..',
        '..g.............', '.g..............', '.g..............', '.g..............', '..g.........g...',
        '..g........g....', '...g......g.....', '....gg..gg......', '......gg........', '................',
        '................'],
    [  # 32706 open in the web browser: a window and an arrow leaving it
        '................', '..........bbbbb.', '...........bbbb.', '..........bbbbb.', '.kkkkkk..bbb.bb.',
        '.kBBBBk.bbb...b.', '.kwwwwwbbb......', '.kwwwwbbbw......', '.kwwwwwbwk......', '.kwwwwwwwk......',
        '.kwwwwwwwk......', '.kwwwwwwwk......', '.kkkkkkkkk......', '................', '................',
        '................'],
]


def main():
    for rows in list(BUTTONS.values()) + TABS + TOOL_BAR:
        assert len(rows) == 16 and all(len(r) == 16 for r in rows)
    for ident, rows in BUTTONS.items():
        gen_iconos.write(os.path.join(RES, 'icons', '%d.png' % ident), rows)
    gen_iconos.write(os.path.join(RES, 'images', '309.png'), [''.join(parts) for parts in zip(*TABS)])
    strip = [gen_iconos_hoja.doubled(rows, 'm') for rows in TOOL_BAR]
    gen_iconos.write(os.path.join(RES, 'images', '118.png'), [''.join(parts) for parts in zip(*strip)])


if __name__ == '__main__':
    main()
