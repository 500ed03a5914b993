#!/usr/bin/env python3
"""Draws the tool bars of the 3D, listing and About pages (Kelvora/Shell/res/images/115.png, 117.png and 119.png:
one 16 x 16 picture per button, in the bar's order, magenta transparent) from 16 x 16 character
maps, so they can be changed by editing text."""
import os

import gen_iconos

RES = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'Kelvora', 'Shell', 'res')
gen_iconos.COLOURS.update({'m': (255, 0, 255), 'B': (8, 67, 126), 'c': (150, 200, 240)})

LISTADO = [
    [  # 32651 budget: a sheet and a coin
        'mmmmmmmmmmmmmmmm', 'm#########mmmmmm', 'm#wwwwwww#mmmmmm', 'm#w#####w#mmmmmm', 'm#wwwwwww#mmmmmm',
        'm#w#####w#mmmmmm', 'm#wwwwwww#mmmmmm', 'm#w###wwyyyymmmm', 'm#wwwwwy####ymmm', 'm#w###y#yyyy#ymm',
        'm#wwwwy#y##y#ymm', 'm#####y#yyyy#ymm', 'mmmmmmy#y##y#ymm', 'mmmmmmmy####ymmm', 'mmmmmmmmyyyymmmm',
        'mmmmmmmmmmmmmmmm'],
    [  # 32652 calculation report: a sheet and a calculator
        'mmmmmmmmmmmmmmmm', 'm#########mmmmmm', 'm#wwwwwww#mmmmmm', 'm#wbbbbbw#mmmmmm', 'm#wwwwwww#mmmmmm',
        'm#w#####w#mmmmmm', 'm#wwww########mm', 'm#w###w#gggggg#m', 'm#wwww########mm', 'm#w###w#w#w#r#mm',
        'm#wwww########mm', 'm######w#w#w#r#m', 'mmmmmmm########m', 'mmmmmmm#w#w#w#wm', 'mmmmmmm########m',
        'mmmmmmmmmmmmmmmm'],
    [  # 32653 page setup: a sheet with its margins marked
        'mmmmmmmmmmmmmmmm', 'mm############mm', 'mm#wwwwwwwwww#mm', 'mm#wbwwwwwwbw#mm', 'mm#wbbbbbbbbw#mm',
        'mm#wwwwwwwwww#mm', 'mm#ww######ww#mm', 'mm#wwwwwwwwww#mm', 'mm#ww######ww#mm', 'mm#wwwwwwwwww#mm',
        'mm#ww#####www#mm', 'mm#wbbbbbbbbw#mm', 'mm#wbwwwwwwbw#mm', 'mm#wwwwwwwwww#mm', 'mm############mm',
        'mmmmmmmmmmmmmmmm'],
    [  # 32659 print preview: a sheet under a magnifier
        'mmmmmmmmmmmmmmmm', 'm##########mmmmm', 'm#wwwwwwww#mmmmm', 'm#w######w#mmmmm', 'm#wwwwwwww#mmmmm',
        'm#w####kkkkmmmmm', 'm#wwwwkcccckmmmm', 'm#w##kccwwcckmmm', 'm#wwwkcwwccckmmm', 'm#w##kcccccckmmm',
        'm#wwwwkcccckkmmm', 'm######kkkk#kkmm', 'mmmmmmmmmmmm#kkm', 'mmmmmmmmmmmmm#kk', 'mmmmmmmmmmmmmm#m',
        'mmmmmmmmmmmmmmmm'],
    [  # 32655 print: a printer
        'mmmmmmmmmmmmmmmm', 'mmmm########mmmm', 'mmmm#wwwwww#mmmm', 'mmmm#w####w#mmmm', 'mmmm#wwwwww#mmmm',
        'm##############m', 'm#kkkkkkkkkkkk#m', 'm#kkkkkkkkkgkk#m', 'm#kkkkkkkkkkkk#m', 'm##############m',
        'm#kk########kk#m', 'mmmm#wwwwww#mmmm', 'mmmm#w####w#mmmm', 'mmmm#wwwwww#mmmm', 'mmmm########mmmm',
        'mmmmmmmmmmmmmmmm'],
    [  # 32656 export to PDF: a sheet with a red band
        'mmmmmmmmmmmmmmmm', 'mm########mmmmmm', 'mm#wwwwww##mmmmm', 'mm#wwwwww#w#mmmm', 'mm#wwwwww####mmm',
        'mm#w######ww#mmm', 'mm#wwwwwwwww#mmm', 'mm#w#######w#mmm', 'mrrrrrrrrrrrrrmm', 'mrwwrrwwrrrwwwrm',
        'mrwrwrwrwrrwrrrm', 'mrwwrrwrwrrwwrrm', 'mrwrrrwwrrrwrrrm', 'mrrrrrrrrrrrrrrm', 'mm###########mmm',
        'mmmmmmmmmmmmmmmm'],
    [  # 32657 export to a spreadsheet: a green grid
        'mmmmmmmmmmmmmmmm', 'mggggggggggggggm', 'mgwwwgwwwwgwwwwg', 'mggggggggggggggm', 'mgwwwgwwwwgwwwwg',
        'mggggggggggggggm', 'mgwwwgwwwwgwwwwg', 'mggggggggggggggm', 'mgwwwgwwwwgwwwwg', 'mggggggggggggggm',
        'mgwwwgwwwwgwwwwg', 'mggggggggggggggm', 'mgwwwgwwwwgwwwwg', 'mggggggggggggggm', 'mmmmmmmmmmmmmmmm',
        'mmmmmmmmmmmmmmmm'],
    [  # 32654 save as: a diskette and a pencil
        'mmmmmmmmmmmmmmmm', 'm##########mmmmm', 'm#B#wwww#B#mmmmm', 'm#B#wwww#B#mmrrm', 'm#B######B#mr##r',
        'm#BBBBBBBB#yr##r', 'm#BB####B#yyy##m', 'm#BB#kk#Byyyyymm', 'm#BB#kk#yyyyymmm', 'm#######yyyyymmm',
        'mmmmmmm#yyyymmmm', 'mmmmmmm##yymmmmm', 'mmmmmmm###mmmmmm', 'mmmmmmmmmmmmmmmm', 'mmmmmmmmmmmmmmmm',
        'mmmmmmmmmmmmmmmm'],
    [  # 32658 budget settings: a coin and a cog
        'mmmmmmmmmmmmmmmm', 'mmmyyyymmmmmmmmm', 'mmy####ymmmmmmmm', 'my#yyyy#ymmmmmmm', 'my#y##y#ymmmmmmm',
        'my#yyyy#ymmmmmmm', 'my#y##y#ymm##mmm', 'mmy####y#m####m#', 'mmmyyyym########', 'mmmmmmmmm###kk##',
        'mmmmmmmm###kmmk#', 'mmmmmmmm###kmmk#', 'mmmmmmmmm###kk##', 'mmmmmmmmm#######', 'mmmmmmmmmm#m####',
        'mmmmmmmmmmmm##mm'],
    [  # 32660 presentation style: a brush over colour swatches
        'mmmmmmmmmmmmmmmm', 'mmmmmmmmmmmm##mm', 'mmmmmmmmmmm#kk#m', 'mmmmmmmmmm#kk#mm', 'mmmmmmmmm#kk#mmm',
        'mmmmmmmm#kk#mmmm', 'mmmmmmm#yy#mmmmm', 'mmmmmm#yyy#mmmmm', 'mmmmm#bbb#mmmmmm', 'mmmm#bbb#mmmmmmm',
        'mmmmmbbbmmmmmmmm', 'm####mmmmmmmmmmm', 'm#rr#gg#bb#yy#mm', 'm#rr#gg#bb#yy#mm', 'm#############mm',
        'mmmmmmmmmmmmmmmm'],
]

VISTA3D = [
    LISTADO[5],  # 32870 export to PDF, as the listing's
    [  # 32871 export to a bitmap: a framed landscape
        'mmmmmmmmmmmmmmmm', 'm##############m', 'm#cccccccccccc#m', 'm#cccccyyccccc#m', 'm#cccccyyccccc#m',
        'm#cccccccccccc#m', 'm#ccccgccccccc#m', 'm#cccgggcccgcc#m', 'm#ccgggggcgggc#m', 'm#cggggggggggg#m',
        'm#gggggggggggg#m', 'm#gggggggggggg#m', 'm##############m', 'mmmmmmmmmmmmmmmm', 'mmmmmmmmmmmmmmmm',
        'mmmmmmmmmmmmmmmm'],
    [  # 32872 copy to the clipboard: a clipboard with a sheet
        'mmmmmmmmmmmmmmmm', 'mmmmm####mmmmmmm', 'mm###kkkk###mmmm', 'mm#yy####yy#mmmm', 'mm#yyyyyyyy#mmmm',
        'mm#yy########mmm', 'mm#yy#wwwwww#mmm', 'mm#yy#w####w#mmm', 'mm#yy#wwwwww#mmm', 'mm#yy#w####w#mmm',
        'mm#yy#wwwwww#mmm', 'mm#yy#w###ww#mmm', 'mm####wwwwww#mmm', 'mmmmm########mmm', 'mmmmmmmmmmmmmmmm',
        'mmmmmmmmmmmmmmmm'],
    [  # 32873 zoom all: a magnifier over a full frame
        'mmmmmmmmmmmmmmmm', 'mbbbbbbbbbbbbbbm', 'mbmmmmmmmmmmmmbm', 'mbmmkkkkmmmmmmbm', 'mbmkcccckmmmmmbm',
        'mbkccwwcckmmmmbm', 'mbkcwwccckmmmmbm', 'mbkccccccckmmmbm', 'mbmkccccckmmmmbm', 'mbmmkkkk#kkmmmbm',
        'mbmmmmmmm#kkmmbm', 'mbmmmmmmmm#kkmbm', 'mbmmmmmmmmm#kmbm', 'mbbbbbbbbbbbbbbm', 'mmmmmmmmmmmmmmmm',
        'mmmmmmmmmmmmmmmm'],
    [  # 32874 zoom window: a magnifier over a dashed window
        'mmmmmmmmmmmmmmmm', 'mbbmbbmbbmmmmmmm', 'mbmmmmmmbmmmmmmm', 'mmmmkkkkmmmmmmmm', 'mbmkcccckmmmmmmm',
        'mbkccwwcckmmmmmm', 'mmkcwwccckmmmmmm', 'mbkccccccckmmmmm', 'mbmkccccckmmmmmm', 'mmmmkkkk#kkmmmmm',
        'mmmmmmmmm#kkmmmm', 'mmmmmmmmmm#kkmmm', 'mmmmmmmmmmm#kkmm', 'mmmmmmmmmmmm#kmm', 'mmmmmmmmmmmmmmmm',
        'mmmmmmmmmmmmmmmm'],
    [  # 32875 zoom previous: a magnifier and a back arrow
        'mmmmmmmmmmmmmmmm', 'mmmgmmmmmmmmmmmm', 'mmggmmmmmmmmmmmm', 'mggggggggmmmmmmm', 'mmggmmmmgmmmmmmm',
        'mmmgmkkkkgmmmmmm', 'mmmmkccccgmmmmmm', 'mmmkccwwcckmmmmm', 'mmmkcwwccckmmmmm', 'mmmkccccccckmmmm',
        'mmmmkccccckmmmmm', 'mmmmmkkkk#kkmmmm', 'mmmmmmmmmm#kkmmm', 'mmmmmmmmmmm#kkmm', 'mmmmmmmmmmmm#kmm',
        'mmmmmmmmmmmmmmmm'],
    [  # 32876 dynamic view: a block and a turning arrow
        'mmmmmmmmmmmmmmmm', 'mmmmrrrrrrrmmmmm', 'mmmrmmmmmmmrmmmm', 'mmrmmmmmmmmmrmmm', 'mmrmmmm##mmrrrmm',
        'mmmmm##bb##mrmmm', 'mmm##bbbbbb##mmm', 'mmm#k##bb##b#mmm', 'mmm#kkk##bbb#mmm', 'mmm#kkk#bbbb#mmm',
        'mmm#kkk#bbbb#mmm', 'mmm##kk#bbb##mmm', 'mmmmm##k##mmmmmm', 'mmmmmmm#mmmmmmmm', 'mmmmmmmmmmmmmmmm',
        'mmmmmmmmmmmmmmmm'],
    [  # 32877 plan: a block's top face seen from above
        'mmmmmmmmmmmmmmmm', 'mmmmmmmmmmmmmmmm', 'mm############mm', 'mm#bbbbbbbbbb#mm', 'mm#bbbbbbbbbb#mm',
        'mm#bb######bb#mm', 'mm#bb#wwww#bb#mm', 'mm#bb#wwww#bb#mm', 'mm#bb#wwww#bb#mm', 'mm#bb#wwww#bb#mm',
        'mm#bb######bb#mm', 'mm#bbbbbbbbbb#mm', 'mm#bbbbbbbbbb#mm', 'mm############mm', 'mmmmmmmmmmmmmmmm',
        'mmmmmmmmmmmmmmmm'],
    [  # 32878 first-person navigation: a walking figure
        'mmmmmmmmmmmmmmmm', 'mmmmmmm##mmmmmmm', 'mmmmmm####mmmmmm', 'mmmmmmm##mmmmmmm', 'mmmmmm####mmmmmm',
        'mmmmm######mmmmm', 'mmmm##m##m##mmmm', 'mmmm#mm##mm#mmmm', 'mmmmmmm##mmmmmmm', 'mmmmmm####mmmmmm',
        'mmmmm##mm##mmmmm', 'mmmm##mmmm##mmmm', 'mmm##mmmmmm##mmm', 'mmm#mmmmmmmm#mmm', 'kkkkkkkkkkkkkkkk',
        'mmmmmmmmmmmmmmmm'],
    [  # 32879 previous element: a left arrow
        'mmmmmmmmmmmmmmmm', 'mmmmmmmmmmmmmmmm', 'mmmmmmmmmmmmmmmm', 'mmmmmm#mmmmmmmmm', 'mmmmm##mmmmmmmmm',
        'mmmm#g#mmmmmmmmm', 'mmm#gg#########m', 'mm#gggggggggggg#', 'mm#gggggggggggg#', 'mmm#gg#########m',
        'mmmm#g#mmmmmmmmm', 'mmmmm##mmmmmmmmm', 'mmmmmm#mmmmmmmmm', 'mmmmmmmmmmmmmmmm', 'mmmmmmmmmmmmmmmm',
        'mmmmmmmmmmmmmmmm'],
]
VISTA3D.append([row[::-1] for row in VISTA3D[-1]])  # 32880 next element: the same arrow turned right

GLOBO = [
    'mmmmmmmmmmmmmmmm', 'mmmmmbbbbbbmmmmm', 'mmmbbgbbbbbbbmmm', 'mmbgggbbbbggbbmm', 'mbbgggbbbgggggbm',
    'mbbbggbbbgggggbm', 'mbbbbbbbbbggggbm', 'mbbbbbbbbbbggbbm', 'mbbbbbggbbbbbbbm', 'mbbbbgggggbbbbbm',
    'mbbbbggggbbbbbbm', 'mmbbbbggbbbbbbmm', 'mmmbbbbbbbbbbmmm', 'mmmmmbbbbbbmmmmm', 'mmmmmmmmmmmmmmmm',
    'mmmmmmmmmmmmmmmm']
ENLACE = [  # a link without an address of its own: a page and an arrow leaving it
    'mmmmmmmmmmmmmmmm', 'mmmmmmmmmbbbbbmm', 'mmmmmmmmmmbbbbmm', 'mmmmmmmmmbbbbbmm', 'mkkkkkkmbbbmbbmm',
    'mkwwwwkbbbmmmbmm', 'mkwwwwbbbmmmmmmm', 'mkwwwbbbwkmmmmmm', 'mkwwwwbwwkmmmmmm', 'mkwwwwwwwkmmmmmm',
    'mkwwwwwwwkmmmmmm', 'mkkkkkkkkkmmmmmm', 'mmmmmmmmmmmmmmmm', 'mmmmmmmmmmmmmmmm', 'mmmmmmmmmmmmmmmm',
    'mmmmmmmmmmmmmmmm']

ENLACES = [
    GLOBO,  # 32800 the maker's site
    [  # 32801 the product's site: a browser window showing the program's mark
        'mmmmmmmmmmmmmmmm', 'm##############m', 'm#BBBBBBBBBBrw#m', 'm##############m', 'm#wwwwwwwwwwww#m',
        'm#w####wwwwwww#m', 'm#w#rr#bbbbbbw#m', 'm#w#rr#wwwwwbw#m', 'm#w####wwwwwbw#m', 'm#wwwwwwbbbbbw#m',
        'm#wwwwwwbwwwbw#m', 'm#wwwww###w###wm', 'm#wwwww#g#w#g#wm', 'm##############m', 'mmmmmmmmmmmmmmmm',
        'mmmmmmmmmmmmmmmm'],
    [  # 32802 the social network: two people
        'mmmmmmmmmmmmmmmm', 'mmmmmmmmmmmmmmmm', 'mmmbbbmmmmmmmmmm', 'mmbbbbbmmmgggmmm', 'mmbbbbbmmggggggm',
        'mmbbbbbmmggggggm', 'mmmbbbmmmmgggmmm', 'mmmmmmmmmmmmmmmm', 'mbbbbbbbmmmmmmmm', 'bbbbbbbbgggggmmm',
        'bbbbbbbgggggggmm', 'bbbbbbbgggggggmm', 'bbbbbbbgggggggmm', 'mmmmmmmmmmmmmmmm', 'mmmmmmmmmmmmmmmm',
        'mmmmmmmmmmmmmmmm'],
    ENLACE, ENLACE, ENLACE,  # 32803 to 32805
    [  # 32806 the video channel: a screen with a play sign
        'mmmmmmmmmmmmmmmm', 'mmmmmmmmmmmmmmmm', 'mrrrrrrrrrrrrrrm', 'rrrrrrrrrrrrrrrr', 'rrrrrrwrrrrrrrrr',
        'rrrrrrwwrrrrrrrr', 'rrrrrrwwwrrrrrrr', 'rrrrrrwwwwrrrrrr', 'rrrrrrwwwrrrrrrr', 'rrrrrrwwrrrrrrrr',
        'rrrrrrwrrrrrrrrr', 'rrrrrrrrrrrrrrrr', 'mrrrrrrrrrrrrrrm', 'mmmmmmmmmmmmmmmm', 'mmmmmmmmmmmmmmmm',
        'mmmmmmmmmmmmmmmm'],
    ENLACE, ENLACE,  # 32807, 32808
    [  # 32809 the project sent to support: an envelope
        'mmmmmmmmmmmmmmmm', 'mmmmmmmmmmmmmmmm', 'mmmmmmmmmmmmmmmm', 'm##############m', 'm##wwwwwwwwww##m',
        'm#w#wwwwwwww#w#m', 'm#ww#wwwwww#ww#m', 'm#www#wwww#www#m', 'm#wwww####wwww#m', 'm#www#wwww#www#m',
        'm#ww#wwwwww#ww#m', 'm#w#wwwwwwww#w#m', 'm##############m', 'mmmmmmmmmmmmmmmm', 'mmmmmmmmmmmmmmmm',
        'mmmmmmmmmmmmmmmm'],
]


def main():
    for ident, bar, count in ((115, VISTA3D, 11), (117, LISTADO, 10), (119, ENLACES, 10)):
        assert len(bar) == count
        for rows in bar:
            assert len(rows) == 16 and all(len(r) == 16 for r in rows), (ident, rows)
        gen_iconos.write(os.path.join(RES, 'images', '%d.png' % ident), [''.join(parts) for parts in zip(*bar)])


if __name__ == '__main__':
    main()
