#!/usr/bin/env python3
"""Renders OstrelaCAD's tool bar strips (res/images/<id>.svg, 16 x 16 pictures) at 24 x 24 for
screens of 144 dots per inch and more (res/images/<id>-24.png). Run after changing a strip's source."""
import os
import re
import subprocess

IMAGES = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'OstrelaCAD', 'res', 'images')
STRIPS = [34, 144, 145, 146, 147, 148, 149, 151, 152, 153, 154, 155, 156]
SIDE = 24


def main():
    for strip in STRIPS:
        svg = os.path.join(IMAGES, f'{strip}.svg')
        with open(svg, encoding='utf-8') as f:
            width, height = (int(v) for v in re.search(r'width="(\d+)" height="(\d+)"', f.read()).groups())
        subprocess.run(['rsvg-convert', '-w', str(width * SIDE // height), '-h', str(SIDE), '-o',
                        os.path.join(IMAGES, f'{strip}-{SIDE}.png'), svg], check=True)


if __name__ == '__main__':
    main()
