#!/usr/bin/env python3
"""Draws the schema page's command pictures (Kelvora/Shell/res/images/112.png: one 32 x 32 picture per
command in the page's picture order, magenta transparent) from a few strokes on a 16 x 16 grid drawn
at twice their size, until the shipped tool-bar pictures come."""
import os

import gen_iconos

RES = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'Kelvora', 'Shell', 'res')
gen_iconos.COLOURS.update({'m': (255, 0, 255), 'B': (8, 67, 126), 'o': (240, 120, 20), 'c': (60, 170, 210)})


class Lienzo:
    def __init__(self):
        self.p = [['.'] * 16 for _ in range(16)]

    def punto(self, x, y, c):
        if 0 <= x < 16 and 0 <= y < 16:
            self.p[y][x] = c
        return self

    def caja(self, x0, y0, x1, y1, c, relleno=None):
        for y in range(y0, y1 + 1):
            for x in range(x0, x1 + 1):
                borde = x in (x0, x1) or y in (y0, y1)
                if borde or relleno:
                    self.punto(x, y, c if borde else relleno)
        return self

    def linea(self, x0, y0, x1, y1, c):
        n = max(abs(x1 - x0), abs(y1 - y0), 1)
        for i in range(n + 1):
            self.punto(round(x0 + (x1 - x0) * i / n), round(y0 + (y1 - y0) * i / n), c)
        return self

    def gruesa(self, x0, y0, x1, y1, c):
        self.linea(x0, y0, x1, y1, c)
        return self.linea(x0, y0 + 1, x1, y1 + 1, c)

    def filas(self):
        return [''.join(f) for f in self.p]


def lupa(l, signo=None):
    l.caja(2, 2, 9, 9, '#', 'w').gruesa(9, 9, 14, 14, '#')
    if signo == 'todo':
        l.caja(4, 4, 7, 7, 'b')
    elif signo == 'ventana':
        l.caja(3, 5, 8, 7, 'r')
    elif signo == 'previo':
        l.linea(4, 6, 7, 6, 'b').linea(4, 6, 5, 4, 'b').linea(4, 6, 5, 8, 'b')
    return l


def compresor(l):
    return l.caja(1, 4, 9, 12, '#', 'r').caja(10, 7, 14, 9, '#', 'k')


def tuberia(l, angulo=False, flexible=False):
    if angulo:
        return l.gruesa(1, 13, 13, 1, 'b')
    if flexible:
        for x in range(1, 15):
            l.punto(x, 7 + (x % 4 in (1, 2)), 'g')
            l.punto(x, 8 + (x % 4 in (1, 2)), 'g')
        return l
    return l.caja(1, 6, 14, 9, 'B', 'b')


DIBUJOS = {
    'Guardar': lambda l: l.caja(1, 1, 14, 14, '#', 'B').caja(4, 2, 11, 6, '#', 'w').caja(4, 10, 11, 14, '#', 'k'),
    'Calcular': lambda l: l.caja(2, 1, 13, 14, '#', 'k').caja(4, 3, 11, 5, '#', 'g')
        .caja(4, 7, 5, 8, 'w', 'w').caja(7, 7, 8, 8, 'w', 'w').caja(10, 7, 11, 8, 'w', 'w')
        .caja(4, 10, 5, 11, 'w', 'w').caja(7, 10, 8, 11, 'w', 'w').caja(10, 10, 11, 12, 'o', 'o'),
    'Plantilla': lambda l: l.caja(1, 2, 14, 13, 'k', 'w').linea(3, 11, 7, 5, 'g').linea(7, 5, 12, 11, 'g')
        .caja(10, 3, 12, 5, 'y', 'y'),
    'Compresor': compresor,
    'Tuberia': tuberia,
    'CambioNivel': lambda l: l.gruesa(1, 4, 7, 4, 'b').gruesa(7, 4, 7, 11, 'b').gruesa(7, 11, 14, 11, 'b')
        .caja(6, 3, 9, 6, '#'),
    'Accesorio': lambda l: l.gruesa(1, 7, 14, 7, 'b').gruesa(7, 7, 7, 14, 'b').caja(5, 5, 10, 10, '#', 'k'),
    'Componente': lambda l: l.gruesa(1, 8, 14, 8, 'b').caja(4, 2, 11, 13, '#', 'c'),
    'Valvula': lambda l: l.gruesa(1, 8, 14, 8, 'b').linea(4, 4, 11, 12, '#').linea(4, 12, 11, 4, '#')
        .linea(4, 4, 4, 12, '#').linea(11, 4, 11, 12, '#').gruesa(7, 2, 7, 7, 'r'),
    'Bajante': lambda l: l.gruesa(1, 3, 14, 3, 'b').gruesa(7, 3, 7, 13, 'b').caja(5, 12, 10, 14, '#', 'g'),
    'Aparato': lambda l: l.gruesa(1, 8, 7, 8, 'b').caja(8, 4, 14, 12, '#', 'g').caja(10, 6, 12, 10, '#', 'w'),
    'Deshacer': lambda l: l.gruesa(4, 6, 12, 6, 'B').linea(12, 6, 12, 12, 'B').linea(13, 6, 13, 12, 'B')
        .linea(1, 6, 5, 2, 'B').linea(1, 7, 5, 11, 'B'),
    'Rehacer': lambda l: l.gruesa(3, 6, 11, 6, 'B').linea(3, 6, 3, 12, 'B').linea(2, 6, 2, 12, 'B')
        .linea(14, 6, 10, 2, 'B').linea(14, 7, 10, 11, 'B'),
    'Editar': lambda l: l.caja(1, 1, 11, 14, 'k', 'w').gruesa(5, 12, 14, 3, 'y').punto(4, 13, '#'),
    'Rotar': lambda l: l.linea(3, 3, 12, 3, 'B').linea(12, 3, 12, 12, 'B').linea(12, 12, 3, 12, 'B')
        .linea(3, 12, 3, 6, 'B').linea(1, 6, 5, 6, 'r').linea(2, 7, 4, 7, 'r').punto(3, 8, 'r'),
    'Eliminar': lambda l: l.gruesa(2, 2, 13, 12, 'r').gruesa(13, 2, 2, 12, 'r'),
    'ZoomTodo': lambda l: lupa(l, 'todo'),
    'Encuadre': lambda l: l.gruesa(7, 1, 7, 14, 'B').gruesa(1, 7, 14, 7, 'B').linea(5, 3, 7, 1, 'B')
        .linea(9, 3, 7, 1, 'B').linea(5, 12, 7, 14, 'B').linea(9, 12, 7, 14, 'B'),
    'Pdf': lambda l: l.caja(2, 1, 13, 14, '#', 'w').caja(3, 9, 12, 13, 'r', 'r').linea(4, 3, 11, 3, 'k')
        .linea(4, 5, 11, 5, 'k'),
    'MapaBits': lambda l: l.caja(1, 2, 14, 13, '#', 'c').linea(2, 12, 6, 7, 'g').linea(6, 7, 13, 12, 'g')
        .caja(10, 4, 12, 6, 'y', 'y'),
    'Portapapeles': lambda l: l.caja(2, 2, 13, 14, '#', 'o').caja(5, 1, 10, 3, '#', 'k').caja(4, 5, 11, 12, 'k', 'w'),
    'ConfigDetalle': lambda l: l.caja(1, 1, 14, 14, '#', 'w').caja(8, 10, 14, 14, '#', 'k').linea(3, 4, 12, 4, 'b')
        .linea(3, 7, 12, 7, 'b'),
    'ZoomVentana': lambda l: lupa(l, 'ventana'),
    'ZoomPrevio': lambda l: lupa(l, 'previo'),
    'VistaImpresion': lambda l: l.caja(3, 1, 12, 6, '#', 'w').caja(1, 6, 14, 11, '#', 'k').caja(3, 10, 12, 14, '#', 'w'),
    'Tuberia45': lambda l: tuberia(l, angulo=True),
    'TuboFlexible': lambda l: tuberia(l, flexible=True),
}

# The order of esquema::ComandosConImagen().
ORDEN = ['Guardar', 'Calcular', 'Plantilla', 'Compresor', 'Tuberia', 'CambioNivel', 'Accesorio', 'Componente',
         'Valvula', 'Bajante', 'Aparato', 'Deshacer', 'Rehacer', 'Editar', 'Rotar', 'Eliminar', 'ZoomTodo',
         'Encuadre', 'Pdf', 'MapaBits', 'Portapapeles', 'ConfigDetalle', 'ZoomVentana', 'ZoomPrevio',
         'VistaImpresion', 'Tuberia45', 'TuboFlexible']


def doubled(rows):
    rows = [r.replace('.', 'm') for r in rows]
    return [''.join(c * 2 for c in row) for row in rows for _ in range(2)]


def main():
    strips = [doubled(DIBUJOS[nombre](Lienzo()).filas()) for nombre in ORDEN]
    gen_iconos.write(os.path.join(RES, 'images', '112.png'), [''.join(parts) for parts in zip(*strips)])


if __name__ == '__main__':
    main()
