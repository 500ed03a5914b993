#!/usr/bin/env python3
"""Draws the catalogue dialogs' picture-button icons (Kelvora/Catalogues/res/icons/<id>.png), the
catalogue editor's tree pictures (res/images/<id>.png: a family, then a model) and the results
window's section picture from 16 x 16 character maps, so they can be changed by editing text."""
import os
import struct
import zlib

RES = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'Kelvora', 'Catalogues', 'res')
COLOURS = {'.': None, '#': (40, 40, 40), 'r': (200, 30, 30), 'g': (30, 150, 50), 'b': (30, 90, 200),
           'y': (230, 180, 40), 'w': (255, 255, 255), 'k': (120, 120, 120), 's': (21, 78, 110, 96)}

ICONS = {
    306: [  # units: a ruler
        '................', '................', '................', '................', 'yyyyyyyyyyyyyyyy',
        'y#y#y#y#y#y#y#yy', 'y#y#y#y#y#y#y#yy', 'y#yyy#yyy#yyy#yy', 'y#yyy#yyy#yyy#yy', 'yyyyyyyyyyyyyyyy',
        'yyyyyyyyyyyyyyyy', 'yyyyyyyyyyyyyyyy', '################', '................', '................',
        '................'],
    317: [  # configuration: a cog
        '................', '......##........', '..#..####..#....', '.###########....', '..####kk####....',
        '..###k..k###....', '####k....k####..', '####k....k####..', '..###k..k###....', '..####kk####....',
        '.###########....', '..#..####..#....', '......##........', '................', '................',
        '................'],
    332: [  # label position, labelling on: a labelled symbol
        '................', '................', '................', '....########....', '....#wwwwww#....',
        '....#w#bb#w#....', '....#wwwwww#....', '....########....', '.......bb.......', '......bbbb......',
        '.....bbbbbb.....', '......bbbb......', '.......bb.......', '................', '................',
        '................'],
    333: [  # label position, labelling off: the symbol alone
        '................', '................', '................', '....kkkkkkkk....', '....k......k....',
        '....k......k....', '....k......k....', '....kkkkkkkk....', '.......bb.......', '......bbbb......',
        '.....bbbbbb.....', '......bbbb......', '.......bb.......', '................', '................',
        '................'],
    318: [  # edit: a pencil
        '................', '...........rr...', '..........r##r..', '.........yr##r..', '........yyy##...',
        '.......yyyyy....', '......yyyyy.....', '.....yyyyy......', '....yyyyy.......', '...yyyyy........',
        '..#yyyy.........', '..##yy..........', '..###...........', '................', '................',
        '................'],
    319: [  # delete: a red cross
        '................', '..rr........rr..', '..rrr......rrr..', '...rrr....rrr...', '....rrr..rrr....',
        '.....rrrrrr.....', '......rrrr......', '......rrrr......', '.....rrrrrr.....', '....rrr..rrr....',
        '...rrr....rrr...', '..rrr......rrr..', '..rr........rr..', '................', '................',
        '................'],
    320: [  # add: a green plus
        '................', '......gggg......', '......gggg......', '......gggg......', '......gggg......',
        '.gggggggggggggg.', '.gggggggggggggg.', '.gggggggggggggg.', '.gggggggggggggg.', '......gggg......',
        '......gggg......', '......gggg......', '......gggg......', '................', '................',
        '................'],
    321: [  # consult: a magnifier
        '................', '....#####.......', '...#wwwww#......', '..#wwwwwww#.....', '..#wwwwwww#.....',
        '..#wwwwwww#.....', '..#wwwwwww#.....', '...#wwwww#......', '....######......', '.........###....',
        '..........###...', '...........###..', '............##..', '................', '................',
        '................'],
    322: [  # up: a blue arrow
        '................', '.......bb.......', '......bbbb......', '.....bbbbbb.....', '....bbbbbbbb....',
        '...bbbbbbbbbb...', '..bbbbbbbbbbbb..', '......bbbb......', '......bbbb......', '......bbbb......',
        '......bbbb......', '......bbbb......', '......bbbb......', '................', '................',
        '................'],
    323: [  # down: a blue arrow
        '................', '......bbbb......', '......bbbb......', '......bbbb......', '......bbbb......',
        '......bbbb......', '......bbbb......', '..bbbbbbbbbbbb..', '...bbbbbbbbbb...', '....bbbbbbbb....',
        '.....bbbbbb.....', '......bbbb......', '.......bb.......', '................', '................',
        '................'],
    324: [  # add to the list: an arrow into a plus
        '................', '..........gg....', '..........gg....', '........gggggg..', '........gggggg..',
        '..........gg....', '..........gg....', '..b.............', '..bbb...........', 'bbbbbb..........',
        'bbbbbbb.........', 'bbbbbb..........', '..bbb...........', '..b.............', '................',
        '................'],
}

FAMILY = [
    '................', '................', '.####...........', '#yyyy#..........', '#yyyyy#########.',
    '#yyyyyyyyyyyyy#.', '#yyyyyyyyyyyyy#.', '#yyyyyyyyyyyyy#.', '#yyyyyyyyyyyyy#.', '#yyyyyyyyyyyyy#.',
    '#yyyyyyyyyyyyy#.', '#yyyyyyyyyyyyy#.', '###############.', '................', '................',
    '................']
# The model picture of each catalogue: a compressor, a dryer and a tank.
MODELS = {
    334: [
        '................', '................', '....bbbbbbb.....', '...b#######b....', '...b#wwwww#b....',
        '...b#######b....', '..bbbbbbbbbbbb..', '.bkkkkkkkkkkkkb.', '.bkkkkkkkkkkkkb.', '.bkkkkkkkkkkkkb.',
        '.bkkkkkkkkkkkkb.', '.bbbbbbbbbbbbbb.', '..##........##..', '..##........##..', '................',
        '................'],
    335: [
        '................', '...gggggggggg...', '...g########g...', '...g#wwwwww#g...', '...g#wbbbbw#g...',
        '...g#wwwwww#g...', '...g#wbbbbw#g...', '...g#wwwwww#g...', '...g#wbbbbw#g...', '...g#wwwwww#g...',
        '...g########g...', '...gggggggggg...', '....##....##....', '....##....##....', '................',
        '................'],
    336: [
        '................', '.....######.....', '...##kkkkkk##...', '..#kkkkkkkkkk#..', '..#kkkkkkkkkk#..',
        '..#kkkkkkkkkk#..', '..#kkkkkkkkkk#..', '..#kkkkkkkkkk#..', '..#kkkkkkkkkk#..', '..#kkkkkkkkkk#..',
        '..#kkkkkkkkkk#..', '...##kkkkkk##...', '.....######.....', '....#......#....', '...##......##...',
        '................'],
}

# The section picture of the calculation results: bars over a half-transparent shadow.
SECCION = (310, [
    '................', '............bb..', '............bb..', '........bb..bb..', '........bb..bb..',
    '....bb..bb..bbs.', '....bb..bbs.bbs.', '....bbs.bbs.bbs.', '....bbs.bbs.bbs.', '....bbs.bbs.bbs.',
    '....bbs.bbs.bbs.', '..############..', '...ssssssssssss.', '................', '................',
    '................'])


def png(rows):
    raw = b''
    for row in rows:
        raw += b'\0'
        for c in row:
            colour = COLOURS[c]
            raw += bytes(colour + (255,) * (4 - len(colour))) if colour else b'\0\0\0\0'

    def chunk(kind, data):
        return struct.pack('>I', len(data)) + kind + data + struct.pack('>I', zlib.crc32(kind + data))

    header = struct.pack('>IIBBBBB', len(rows[0]), len(rows), 8, 6, 0, 0, 0)
    return b'\x89PNG\r\n\x1a\n' + chunk(b'IHDR', header) + chunk(b'IDAT', zlib.compress(raw, 9)) + chunk(b'IEND', b'')


def write(path, rows):
    with open(path, 'wb') as f:
        f.write(png(rows))


def main():
    for ident, rows in list(ICONS.items()) + list(MODELS.items()):
        assert len(rows) == 16 and all(len(r) == 16 for r in rows), ident
    for ident, rows in ICONS.items():
        write(os.path.join(RES, 'icons', '%d.png' % ident), rows)
    for ident, rows in MODELS.items():
        write(os.path.join(RES, 'images', '%d.png' % ident), [f + m for f, m in zip(FAMILY, rows)])
    write(os.path.join(RES, 'images', '%d.png' % SECCION[0]), SECCION[1])


if __name__ == '__main__':
    main()
