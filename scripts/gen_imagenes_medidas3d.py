#!/usr/bin/env python3
"""Writes the pictures of the 3D measures: the distance dialog's (OstrelaBIM/UiKit/res/images/424.png:
two points, the distance D between them, its turn ß about OZ and its inclination Ø over the XY
plane), the area dialog's (401.png: a sloping face, its area A, its perimeter P and its
inclination Ø), both 128 x 120 RGBA on white; and the strip of two 16 x 16 snap pictures
(OstrelaBIM/Document/res/images/484.png): the insertion or connection point's square and the
perpendicular foot's right angle."""
import math
import os
import struct
import zlib

WHITE, BLACK, CLEAR = (255, 255, 255, 255), (0, 0, 0, 255), (0, 0, 0, 0)
GREY, BLUE, RED, GREEN = (128, 128, 128, 255), (0, 64, 160, 255), (200, 0, 0, 255), (0, 140, 0, 255)
FACE = (196, 216, 240, 255)

# A 3 x 5 font for the labels (rows top to bottom).
FONT = {
    'X': ['101', '101', '010', '101', '101'], 'Y': ['101', '101', '010', '010', '010'],
    'Z': ['111', '001', '010', '100', '111'], 'D': ['110', '101', '101', '101', '110'],
    'P': ['110', '101', '110', '100', '100'], 'A': ['010', '101', '111', '101', '101'],
    '1': ['010', '110', '010', '010', '111'], '2': ['110', '001', '010', '100', '111'],
    'B': ['110', '101', '110', '101', '110'], 'O': ['111', '101', '101', '101', '111'],
}


class Picture:
    def __init__(self, width, height, background):
        self.width, self.height = width, height
        self.rows = [[background] * width for _ in range(height)]

    def put(self, x, y, colour):
        if 0 <= x < self.width and 0 <= y < self.height:
            self.rows[y][x] = colour

    def line(self, x0, y0, x1, y1, colour, dashed=False):
        steps = max(abs(x1 - x0), abs(y1 - y0), 1)
        for i in range(steps + 1):
            if dashed and (i // 3) % 2:
                continue
            self.put(round(x0 + (x1 - x0) * i / steps), round(y0 + (y1 - y0) * i / steps), colour)

    def arc(self, cx, cy, r, start, end, colour):
        for i in range(64):
            a = math.radians(start + (end - start) * i / 63)
            self.put(round(cx + r * math.cos(a)), round(cy - r * math.sin(a)), colour)

    def dot(self, x, y, colour):
        for dx in range(-1, 2):
            for dy in range(-1, 2):
                self.put(x + dx, y + dy, colour)

    def text(self, x, y, letters, colour):
        for i, ch in enumerate(letters):
            for r, row in enumerate(FONT[ch]):
                for c, bit in enumerate(row):
                    if bit == '1':
                        self.put(x + 4 * i + c, y + r, colour)

    def fill(self, polygon, colour):
        ys = [p[1] for p in polygon]
        for y in range(min(ys), max(ys) + 1):
            crossings = []
            for (xa, ya), (xb, yb) in zip(polygon, polygon[1:] + polygon[:1]):
                if (ya <= y < yb) or (yb <= y < ya):
                    crossings.append(xa + (y - ya) * (xb - xa) / (yb - ya))
            crossings.sort()
            for xa, xb in zip(crossings[::2], crossings[1::2]):
                for x in range(math.ceil(xa), math.floor(xb) + 1):
                    self.put(x, y, colour)

    def png(self):
        raw = b''.join(b'\x00' + b''.join(struct.pack('4B', *px) for px in row) for row in self.rows)

        def chunk(kind, data):
            return struct.pack('>I', len(data)) + kind + data + struct.pack('>I', zlib.crc32(kind + data) & 0xFFFFFFFF)

        header = struct.pack('>IIBBBBB', self.width, self.height, 8, 6, 0, 0, 0)
        return b'\x89PNG\r\n\x1a\n' + chunk(b'IHDR', header) + chunk(b'IDAT', zlib.compress(raw, 9)) + chunk(b'IEND', b'')


# The axes seen from the front and a little above: origin, and where X, Y and Z point.
ORIGIN = (24, 96)
AXES = {'X': (116, 96), 'Y': (54, 76), 'Z': (24, 8)}


def axes(pic):
    for name, (x, y) in AXES.items():
        pic.line(*ORIGIN, x, y, GREY)
        pic.text(x + 3 if name != 'Z' else x + 4, y - 2, name, GREY)


def distance():
    pic = Picture(128, 120, WHITE)
    axes(pic)
    p1, p2, foot = (40, 88), (96, 36), (96, 72)
    # The segment, its plan below it and the drop from its end.
    pic.line(*p1, *foot, GREY, dashed=True)
    pic.line(*foot, *p2, GREY, dashed=True)
    pic.line(*p1, *p2, BLUE)
    pic.dot(*p1, BLACK)
    pic.dot(*p2, BLACK)
    pic.text(p1[0] - 10, p1[1] + 3, 'P1', BLACK)
    pic.text(p2[0] + 4, p2[1] - 6, 'P2', BLACK)
    pic.text(64, 54, 'D', BLUE)
    # ß from the X direction to the plan, Ø from the plan up to the segment.
    pic.line(*p1, p1[0] + 30, p1[1], GREY, dashed=True)
    pic.arc(*p1, 18, 0, 16, RED)
    pic.text(p1[0] + 20, p1[1] - 10, 'B', RED)
    pic.arc(*p1, 28, 16, 42, GREEN)
    pic.text(p1[0] + 26, p1[1] - 26, 'O', GREEN)
    return pic


def area():
    pic = Picture(128, 120, WHITE)
    axes(pic)
    face = [(44, 90), (104, 90), (92, 44), (32, 44)]
    pic.fill(face, FACE)
    for a, b in zip(face, face[1:] + face[:1]):
        pic.line(*a, *b, BLUE)
    pic.text(66, 64, 'A', BLUE)
    pic.text(106, 66, 'P', BLUE)
    # Ø between the face and its plan on the XY plane.
    pic.line(44, 90, 30, 90, GREY, dashed=True)
    pic.arc(44, 90, 16, 104, 180, GREEN)
    pic.text(24, 72, 'O', GREEN)
    return pic


def snap_strip():
    pic = Picture(32, 16, CLEAR)
    # Insertion and connection points: a square round the point.
    for d in range(3, 13):
        for x, y in ((d, 3), (d, 12), (3, d), (12, d)):
            pic.put(x, y, BLUE)
    pic.dot(8, 8, BLUE)
    # The perpendicular foot: a line with the right-angle mark on it.
    pic.line(17, 13, 30, 13, BLUE)
    pic.line(23, 13, 23, 2, BLUE)
    pic.line(23, 9, 27, 9, BLUE)
    pic.line(27, 9, 27, 13, BLUE)
    return pic


def main():
    root = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'OstrelaBIM')
    pictures = {
        os.path.join(root, 'UiKit', 'res', 'images', '424.png'): distance(),
        os.path.join(root, 'UiKit', 'res', 'images', '401.png'): area(),
        os.path.join(root, 'Document', 'res', 'images', '484.png'): snap_strip(),
    }
    for path, pic in pictures.items():
        with open(path, 'wb') as f:
            f.write(pic.png())


if __name__ == '__main__':
    main()
