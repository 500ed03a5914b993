#!/usr/bin/env python3
"""Builds the tool panel's command strips of OstrelaCAD (res/images/<id>.svg and .png): every picture
of the command table in image-index order, nine to a strip, 16 x 16 in the small strips and 32 x 32
in the large ones, the last strip ending with the two overlays (checked, unavailable). A command
that stands on a tool bar takes that bar's picture (its <g> in the bar's strip source); the others
are drawn here. Run after changing a bar's picture or the table's image indexes."""
import os
import re
import subprocess

IMAGES = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'OstrelaCAD', 'res', 'images')
BAR_SOURCES = [144, 145, 146, 147, 148, 149, 151, 152, 153, 154, 155, 156, 34, 136]
SMALL = [111, 105, 107, 109, 118, 120, 103, 113, 115, 101, 122]
LARGE = [112, 106, 108, 110, 119, 121, 104, 114, 116, 102, 123]
PER_STRIP = 9

COMMANDS = os.path.join(IMAGES, '..', '..', 'Engine', 'Comandos.cpp')
COUNT = 96  # the table's highest image index + 1

S = 'stroke="#404040" stroke-width="1.1" stroke-linecap="round" stroke-linejoin="round"'
BLUE = 'stroke="#3c6eb4" stroke-width="1.5" stroke-linecap="round" stroke-linejoin="round"'
LAYERS = ('<path d="M8 2l6 3-6 3-6-3z" fill="#dce8f8" ' + BLUE + '/>'
          '<path d="M2 8l6 3 6-3" fill="none" ' + BLUE + '/>')
DASHED = 'stroke="#404040" stroke-width="1" stroke-dasharray="2,1.5"'

# Pictures of the commands no tool bar carries, on a 16 x 16 grid.
OWN = {
    33001: '<path d="M1.5 4h5l1.5 1.5h6.5v8.5h-13z" fill="#f0d080" stroke="#c09030" stroke-width="1.1"/>'
           '<path d="M8 1v7M5 5.5l3 3 3-3" fill="none" stroke="#2a8a3a" stroke-width="1.8" stroke-linecap="round"/>',
    33002: '<path d="M2 1.5h6l3 3v10h-9z" fill="#ffffff" ' + S + '/>'
           '<path d="M7 9h8M12 6l3 3-3 3" fill="none" stroke="#2a8a3a" stroke-width="1.8" stroke-linecap="round"/>',
    33118: '<path d="M1 12l2-5 2 4 2-6 2 5 2-4 2 5" fill="none" stroke="#a0a0a0" stroke-width="1.2"/>'
           '<path d="M1 12L15 3" fill="none" ' + BLUE + '/>',
    33119: '<rect x="1.5" y="1.5" width="13" height="13" fill="none" ' + DASHED + '/>'
           '<rect x="3.5" y="4" width="4" height="4" fill="#dce8f8" ' + BLUE + '/>'
           '<circle cx="10.5" cy="10" r="2.5" fill="#dce8f8" ' + BLUE + '/>',
    33120: '<rect x="1.5" y="1.5" width="13" height="13" fill="none" ' + DASHED + '/>'
           '<path d="M4.5 4.5l7 7M11.5 4.5l-7 7" fill="none" stroke="#c03030" stroke-width="2" stroke-linecap="round"/>',
    33121: '<rect x="1.5" y="3.5" width="6" height="9" fill="#3c6eb4" stroke="#3c6eb4"/>'
           '<rect x="8.5" y="3.5" width="6" height="9" fill="#ffffff" ' + DASHED + '/>'
           '<path d="M4 1.5h8M10.5 0.5l1.5 1-1.5 1" fill="none" stroke="#404040" stroke-width="1"/>',
    33122: '<circle cx="3.5" cy="12.5" r="2" fill="#dce8f8" ' + BLUE + '/>'
           '<circle cx="12.5" cy="3.5" r="2" fill="#dce8f8" ' + BLUE + '/>'
           '<path d="M5 11l6-6" fill="none" ' + BLUE + '/><rect x="6" y="6" width="4" height="4" fill="#c03030"/>',
    33123: '<path d="M1.5 2h13l-5 6v6l-3-2v-4z" fill="#f0d080" stroke="#c09030" stroke-width="1.1" stroke-linejoin="round"/>',
    33127: '<path d="M2 13h12" fill="none" ' + S + '/>'
           '<path d="M8 2v9M5 8l3 3 3-3" fill="none" stroke="#c03030" stroke-width="1.6" stroke-linecap="round"/>'
           '<text x="1" y="7" font-family="sans-serif" font-size="6" font-weight="bold" fill="#404040">Z</text>',
    33401: LAYERS + '<path d="M2 14l12-12" fill="none" stroke="#c03030" stroke-width="1.6" stroke-linecap="round"/>',
    33402: LAYERS + '<path d="M3 13c2-3 8-3 10 0c-2 3-8 3-10 0z" fill="#ffffff" ' + S + '/>'
                    '<circle cx="8" cy="13" r="1.3" fill="#404040"/>',
    33403: '<path d="M8 2l6 3-6 3-6-3z" fill="#f0d080" stroke="#c09030" stroke-width="1.5" stroke-linejoin="round"/>'
           '<path d="M2 8l6 3 6-3M2 11l6 3 6-3" fill="none" stroke="#c0c0c0" stroke-width="1.2" stroke-linejoin="round"/>',
    33404: LAYERS + '<path d="M13 14H6M8 11.5l-2.5 2.5 2.5 2.5" fill="none" stroke="#2a8a3a" stroke-width="1.5" stroke-linecap="round"/>',
    33405: LAYERS + '<rect x="8.5" y="10.5" width="6" height="5" fill="#f0d080" stroke="#c09030"/>'
                    '<path d="M9.8 10.5v-1.5a1.7 1.7 0 0 1 3.4 0v1.5" fill="none" stroke="#404040" stroke-width="1.1"/>',
    33406: LAYERS + '<rect x="8.5" y="10.5" width="6" height="5" fill="#f0d080" stroke="#c09030"/>'
                    '<path d="M9.8 10.5v-2a1.7 1.7 0 0 1 3.4 0" fill="none" stroke="#404040" stroke-width="1.1"/>',
    33407: LAYERS + '<path d="M8 12.5l2 2 4.5-4.5" fill="none" stroke="#2a8a3a" stroke-width="1.8" stroke-linecap="round"/>',
    33204: '<circle cx="6.5" cy="6.5" r="4.5" fill="#ffffff" ' + S + '/><path d="M10 10l4.5 4.5" fill="none" '
           'stroke="#404040" stroke-width="2" stroke-linecap="round"/><rect x="4.5" y="4.5" width="4" height="4" fill="#3c6eb4"/>',
    33701: '<circle cx="8" cy="8" r="4.5" fill="#c0c8d8" stroke="#506080" stroke-width="3" stroke-dasharray="2.2,1.33"/>'
           '<circle cx="8" cy="8" r="4" fill="#c0c8d8" stroke="#506080" stroke-width="1.2"/>'
           '<circle cx="8" cy="8" r="1.6" fill="#ffffff" stroke="#506080" stroke-width="1"/>',
}
# The overlays the list lays over a picture: checked, and unavailable.
OVERLAYS = [
    '<circle cx="4" cy="12" r="3.6" fill="#2a8a3a" stroke="#ffffff" stroke-width="0.8"/>'
    '<path d="M2.3 12l1.2 1.3 2.3-2.6" fill="none" stroke="#ffffff" stroke-width="1.2" stroke-linecap="round"/>',
    '<circle cx="4" cy="12" r="3.4" fill="#ffffff" stroke="#c03030" stroke-width="1.3"/>'
    '<path d="M1.7 14.3l4.6-4.6" fill="none" stroke="#c03030" stroke-width="1.3"/>',
]

GROUP = re.compile(r'<!-- (\d+) --><g transform="translate\([^)]*\)">(.*)</g>\s*$')


def image_of_commands():
    """The image index of each row of the engine's command table, read from its source."""
    with open(COMMANDS, encoding='utf-8') as f:
        source = f.read()
    names = {m.group(1): int(m.group(2)) for m in re.finditer(r'\b(k\w+) = (\d+)\b', source)}
    table = source[source.index('kComandos[] = {'):]
    table = table[:table.index('};')]
    rows = re.finditer(r'\{(\w+), [AHZ], [^,]+, \w+, \w+, (\d+),', table)
    return {int(ident) if ident.isdigit() else names[ident]: int(image) for ident, image in
            (m.groups() for m in rows)}


def bar_pictures():
    pictures = {}
    for strip in BAR_SOURCES:
        with open(os.path.join(IMAGES, f'{strip}.svg'), encoding='utf-8') as f:
            for line in f:
                m = GROUP.search(line)
                if m:
                    pictures.setdefault(int(m.group(1)), m.group(2))
    return pictures


def write_strip(ident, pictures, side, comment):
    width = 16 * len(pictures)
    lines = [f'<svg xmlns="http://www.w3.org/2000/svg" width="{width * side // 16}" height="{side}" '
             f'viewBox="0 0 {width} 16">', f'  <!-- {comment} -->']
    for i, (label, body) in enumerate(pictures):
        lines.append(f'  <!-- {label} --><g transform="translate({16 * i},0)">{body}</g>')
    lines.append('</svg>')
    svg = os.path.join(IMAGES, f'{ident}.svg')
    with open(svg, 'w', encoding='utf-8') as f:
        f.write('\n'.join(lines) + '\n')
    subprocess.run(['rsvg-convert', '-w', str(width * side // 16), '-h', str(side), '-o',
                    os.path.join(IMAGES, f'{ident}.png'), svg], check=True)


def main():
    from_bars = bar_pictures()
    command_of = {image: command for command, image in image_of_commands().items()}
    pictures = []
    for image in range(COUNT):
        command = command_of.get(image)
        if command is None:
            pictures.append(('unused', ''))
        else:
            pictures.append((str(command), OWN.get(command) or from_bars[command]))
    pictures += [('overlay 1', OVERLAYS[0]), ('overlay 2', OVERLAYS[1])]
    for n, (small, large) in enumerate(zip(SMALL, LARGE)):
        part = pictures[n * PER_STRIP:(n + 1) * PER_STRIP]
        first = n * PER_STRIP
        write_strip(small, part, 16, f'Tool panel command strip {small}: pictures {first} to {first + len(part) - 1}, 16 x 16.')
        write_strip(large, part, 32, f'Tool panel command strip {large}: pictures {first} to {first + len(part) - 1}, 32 x 32.')


if __name__ == '__main__':
    main()
