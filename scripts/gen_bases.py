#!/usr/bin/env python3
"""Writes the shipped item bases of data/BDatos: the riser configurations (BDConfBaj.srl and one
file per program language) and the sample user price bases (Kelvora-USER.srl), from the shipped
fittings and valve catalogues. The byte layouts are those of docs/ostrela-item-formats.md."""
import os
import struct
import xml.etree.ElementTree as ET

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..')
BDATOS = os.path.join(ROOT, 'data', 'BDatos')
SEP = '~#~'


class Archive:
    """The framework archive's store side: texts, counts and objects with class tags."""

    def __init__(self):
        self.out = bytearray()
        self.classes = {}
        self.map_count = 1  # index 0 is the null object

    def raw(self, fmt, *values):
        self.out += struct.pack('<' + fmt, *values)

    def text(self, value):
        data = value.encode('cp1252')
        if len(data) < 0xFF:
            self.raw('B', len(data))
        else:
            self.raw('BH', 0xFF, len(data))
        self.out += data

    def count(self, n):
        self.raw('H', n)

    def header(self, version):  # OstrelaItem's versioned header, then the record's own version
        self.raw('Hhh', 0x4F56, version, version)

    def obj(self, name, write_record):
        if name in self.classes:
            self.raw('H', 0x8000 | self.classes[name])
        else:
            self.raw('HHH', 0xFFFF, 0, len(name))
            self.out += name.encode('ascii')
            self.classes[name] = self.map_count
            self.map_count += 1
        self.map_count += 1  # the object itself
        write_record(self)


def base_file(name, records):
    ar = Archive()
    ar.raw('I', 0x3142494F)  # "OIB1"
    ar.raw('Hh', 0x4F56, 1)
    ar.count(len(records))
    for record in records:
        ar.obj(name, record)
    return bytes(ar.out)


def sizes(path):
    """Model reference -> [(size reference, price code)] of a catalogue file."""
    models = {}
    for family in ET.parse(path).getroot().iter('Familia'):
        for model in family.iter('Modelo'):
            models[model.get('ref')] = [(d.get('ref'), d.get('codpre')) for d in model.iter('Diametro')]
    return models


# Riser configurations: reference, symbol, texts per language, components (type, model, size).
LANGUAGES = ['', 'ENG', 'FRA', 'ITA', 'PTB', 'DEU']
RISERS = [
    ('BAJ-01', 'KVRF_BAJA01', {
        '': 'Bajante con válvula de bola y enchufe rápido',
        'ENG': 'Drop with ball valve and quick coupling',
        'FRA': 'Descente avec vanne à boisseau et raccord rapide',
        'ITA': 'Calata con valvola a sfera e innesto rapido',
        'PTB': 'Descida com válvula de esfera e engate rápido',
        'DEU': 'Fallleitung mit Kugelhahn und Schnellkupplung'},
     [('V', 'DRV-V00', '1/2"'), ('A', 'DRV-36', '1/2"')]),
    ('BAJ-02', 'KVRF_BAJA01', {
        '': 'Bajante con repartidor, válvula de bola y purga final',
        'ENG': 'Drop with manifold, ball valve and end drain',
        'FRA': 'Descente avec répartiteur, vanne à boisseau et purge finale',
        'ITA': 'Calata con collettore, valvola a sfera e scarico finale',
        'PTB': 'Descida com distribuidor, válvula de esfera e purga final',
        'DEU': 'Fallleitung mit Verteiler, Kugelhahn und Endentwässerung'},
     [('A', 'DRV-14', '1/2"'), ('V', 'DRV-V00', '1/2"'), ('A', 'DRV-20', '1/2"')]),
    ('BAJ-03', 'KVRF_BAJA03', {
        '': 'Bajante doble con repartidor de 45 con purga',
        'ENG': 'Double drop with 45° drained manifold',
        'FRA': 'Double descente avec répartiteur à 45° et purge',
        'ITA': 'Calata doppia con collettore a 45° con scarico',
        'PTB': 'Descida dupla com distribuidor a 45° com purga',
        'DEU': 'Doppelte Fallleitung mit 45°-Verteiler und Entwässerung'},
     [('A', 'DRV-16', '3/4"'), ('V', 'DRV-V01', '3/4"'), ('A', 'DRV-36', '3/4"')]),
    ('BAJ-04', 'KVRF_BAJA03', {
        '': 'Bajante doble con válvula de tres vías',
        'ENG': 'Double drop with three-way valve',
        'FRA': 'Double descente avec vanne trois voies',
        'ITA': 'Calata doppia con valvola a tre vie',
        'PTB': 'Descida dupla com válvula de três vias',
        'DEU': 'Doppelte Fallleitung mit Dreiwegehahn'},
     [('A', 'DRV-14', '3/4"'), ('V', 'DRV-V12', '3/4"'), ('A', 'DRV-43', '3/4"')]),
    ('BAJ-05', 'KVRF_BAJA04', {
        '': 'Bajante con válvula de bola con bloqueo y enchufe rápido',
        'ENG': 'Drop with lockable ball valve and quick coupling',
        'FRA': 'Descente avec vanne à boisseau verrouillable et raccord rapide',
        'ITA': 'Calata con valvola a sfera bloccabile e innesto rapido',
        'PTB': 'Descida com válvula de esfera com bloqueio e engate rápido',
        'DEU': 'Fallleitung mit abschließbarem Kugelhahn und Schnellkupplung'},
     [('A', 'DRV-15', '1"'), ('V', 'DRV-V10', '1"'), ('A', 'DRV-36', '3/4"')]),
    ('BAJ-06', 'KVRF_BAJA04', {
        '': 'Bajante de tubería con codos, válvula de bola y enchufe rápido',
        'ENG': 'Pipe drop with elbows, ball valve and quick coupling',
        'FRA': 'Descente en tube avec coudes, vanne à boisseau et raccord rapide',
        'ITA': 'Calata in tubo con curve, valvola a sfera e innesto rapido',
        'PTB': 'Descida em tubo com cotovelos, válvula de esfera e engate rápido',
        'DEU': 'Rohr-Fallleitung mit Winkeln, Kugelhahn und Schnellkupplung'},
     [('A', 'KVR-06', '25'), ('A', 'KVR-06', '25'), ('A', 'KVR-02', '25x1/2"'), ('V', 'KVR-V00', '1/2"'),
      ('A', 'DRV-36', '1/2"')]),
]


def component(kind, model, size, catalogues):
    code = dict(catalogues[kind][model])[size]
    return SEP.join(['1', kind, model, size, code]) + SEP


def riser_record(reference, symbol, description, components):
    def write(ar):
        ar.header(3)
        ar.raw('i', 1)  # delivered with the program
        ar.text(reference)
        ar.text(description)
        ar.text(symbol)
        ar.count(len(components))
        for text in components:
            ar.text(text)
    return write


# Sample user price bases: reference, description, price codes and the user's prices.
PRICE_BASES = [
    ('Tarifa instalador', 'Precios netos del instalador para accesorios y válvulas',
     [('KA00001', 2.35), ('KA00002', 2.9), ('KA00003', 3.85), ('KV00001', 11.4), ('KV00002', 12.75)]),
    ('Obra pública', 'Precios de la licitación con un 12 % de baja',
     [('KA00001', 2.1), ('KV00001', 10.05), ('KV00003', 13.2)]),
]


def price_base_record(reference, description, prices):
    def write(ar):
        ar.header(1)
        ar.text(reference)
        ar.text(description)
        ar.count(len(prices))
        for code, price in prices:
            def item(ar, code=code, price=price):
                ar.header(1)
                ar.text(code)
                ar.raw('d', price)
            ar.obj('CItemBPUser', item)
    return write


def main():
    catalogues = {'A': sizes(os.path.join(BDATOS, 'Kelvora03.xml')),
                  'V': sizes(os.path.join(BDATOS, 'Kelvora04.xml'))}
    for language in LANGUAGES:
        records = [riser_record(ref, symbol, texts[language],
                                [component(k, m, s, catalogues) for k, m, s in parts])
                   for ref, symbol, texts, parts in RISERS]
        name = 'BDConfBaj' + ('-' + language if language else '') + '.srl'
        with open(os.path.join(BDATOS, name), 'wb') as f:
            f.write(base_file('CItemConfBajante', records))
    with open(os.path.join(BDATOS, 'Kelvora-USER.srl'), 'wb') as f:
        f.write(base_file('CItemBasePreciosUser', [price_base_record(*b) for b in PRICE_BASES]))


if __name__ == '__main__':
    main()
