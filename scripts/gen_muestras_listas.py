#!/usr/bin/env python3
"""Draws the pictures of OstrelaCAD's style and font lists (res/images/<id>.svg and .png): the pen
styles (140) and fill styles (127) as 16 x 16 swatches in style order, and the TrueType mark of the
font lists (171, 15 x 11). Run after changing a picture here."""
import os
import subprocess

IMAGES = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'OstrelaCAD', 'res', 'images')

LINE = 'stroke="#202020" stroke-width="1.4" fill="none"'
# Continuous, dashed, dotted, dash-dot, dash-dot-dot: a horizontal line across the swatch.
PEN_DASHES = ['', '5,2.5', '1.4,2', '5,2,1.4,2', '4,1.6,1.4,1.6,1.4,1.6']
PEN_STYLES = [f'<path d="M1 8.5h14" {LINE}' + (f' stroke-dasharray="{d}"' if d else '') + '/>' for d in PEN_DASHES]

FRAME = '<rect x="1.5" y="1.5" width="13" height="13" fill="{fill}" stroke="#606060" stroke-width="1"/>'
HATCH = 'stroke="#202020" stroke-width="1" fill="none" clip-path="url(#inside)"'
DIAGONAL_UP = 'M-2 18L18 -2M-6 14L14 -6M2 22L22 2M-10 10L10 -10M6 26L26 6'
DIAGONAL_DOWN = 'M-2 -2L18 18M2 -6L22 14M-6 2L14 22M6 -10L26 10M-10 6L10 26'
HORIZONTAL = 'M0 4.5h16M0 8.5h16M0 12.5h16'
VERTICAL = 'M4.5 0v16M8.5 0v16M12.5 0v16'


def hatched(path):
    return FRAME.format(fill='#ffffff') + f'<path d="{path}" {HATCH}/>'


# None, solid, diagonal left, cross, double diagonal, diagonal right, horizontal, vertical.
FILL_STYLES = [
    FRAME.format(fill='#ffffff') + '<path d="M3 13L13 3" stroke="#c03030" stroke-width="1.2"/>',
    FRAME.format(fill='#404040'),
    hatched(DIAGONAL_UP),
    hatched(HORIZONTAL + VERTICAL),
    hatched(DIAGONAL_UP + DIAGONAL_DOWN),
    hatched(DIAGONAL_DOWN),
    hatched(HORIZONTAL),
    hatched(VERTICAL),
]
CLIP = '<defs><clipPath id="inside"><rect x="2" y="2" width="12" height="12"/></clipPath></defs>'

# Two overlapping T's, the second one blue, as font lists mark their TrueType faces.
TRUETYPE = ('<path d="M0.5 1.5h7M4 1.5v8" stroke="#707070" stroke-width="1.8" fill="none"/>'
            '<path d="M6.5 3.5h8M10.5 3.5v7" stroke="#1f5fb8" stroke-width="1.8" fill="none"/>')


def write(ident, width, height, comment, pictures, step, defs=''):
    lines = [f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" '
             f'viewBox="0 0 {width} {height}">', f'  <!-- {comment} -->']
    if defs:
        lines.append('  ' + defs)
    for i, body in enumerate(pictures):
        lines.append(f'  <!-- {i} --><g transform="translate({step * i},0)">{body}</g>')
    lines.append('</svg>')
    svg = os.path.join(IMAGES, f'{ident}.svg')
    with open(svg, 'w', encoding='utf-8') as f:
        f.write('\n'.join(lines) + '\n')
    subprocess.run(['rsvg-convert', '-w', str(width), '-h', str(height), '-o',
                    os.path.join(IMAGES, f'{ident}.png'), svg], check=True)


def main():
    write(140, 16 * len(PEN_STYLES), 16, 'Pen styles 0 to 4, 16 x 16, in style order.', PEN_STYLES, 16)
    write(127, 16 * len(FILL_STYLES), 16, 'Fill styles 0 to 7, 16 x 16, in style order.', FILL_STYLES, 16, CLIP)
    write(171, 15, 11, 'The TrueType mark of the font lists, 15 x 11.', [TRUETYPE], 15)


if __name__ == '__main__':
    main()
