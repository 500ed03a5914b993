"""Writes a plan of colours, layer states, characters and block attributes through ezdxf, then
prints ezdxf's own reading of the file as what the readers must find.

    attributes.py VERSION OUT.dxf
    attributes.py --read FILE.dxf

VERSION is an ezdxf version name (R12, R2000, R2007, R2018); coordinates are metres. Each marker
line starts at its own x. With --read, only the reading of a file written elsewhere. The lines
printed, one a shape:
    LINE x colour rgb layer     colour as placed (by block taken from the reference), rgb -1 for none
    LAYER name colour rgb frozen off
    TEXT x y height hex         hex: the text in Windows-1252, other characters as \\U+XXXX
"""
import sys

import ezdxf


def write(version, out):
    doc = ezdxf.new(version)
    doc.header["$INSUNITS"] = 6
    msp = doc.modelspace()
    true_colours = version >= "R2004"

    doc.layers.add("Visible", color=2)
    doc.layers.add("Congelada", color=3).freeze()
    doc.layers.add("Apagada", color=4).off()
    coloured = doc.layers.add("Rgb", color=7)
    if true_colours:
        coloured.rgb = (10, 240, 10)

    def line(x, layer, **attribs):
        return msp.add_line((x, 0), (x, 1), dxfattribs={"layer": layer, **attribs})

    line(0, "Visible", color=1)
    own = line(1, "Visible", color=2)
    if true_colours:
        own.rgb = (5, 5, 245)
    line(2, "Rgb")
    line(3, "Congelada")
    line(4, "Apagada", color=6)

    # A block whose lines take the reference's colour (by block) or keep their own.
    mark = doc.blocks.new("Marca")
    mark.add_line((0, 0), (0, 1), dxfattribs={"color": 0})
    mark.add_line((1, 0), (1, 1), dxfattribs={"color": 5})
    msp.add_blockref("Marca", (10, 0), dxfattribs={"layer": "Visible", "color": 1})

    # Characters in and outside Windows-1252.
    symbols = "Ø 12 m² \u2205 \u03a9"
    msp.add_text(symbols, dxfattribs={"height": 0.25, "insert": (0, 5)})
    if version != "R12":
        msp.add_mtext(symbols, dxfattribs={"char_height": 0.25, "insert": (0, 6)})

    # Attributes of references, in the model space and inside a block; the invisible one stays out.
    door = doc.blocks.new("Puerta")
    door.add_line((0, 0), (0.9, 0))
    door.add_attdef("NUM", (0, 0.1), dxfattribs={"height": 0.2})
    placed = msp.add_blockref("Puerta", (20, 0))
    placed.add_attrib("NUM", "P1", (20.1, 0.05), dxfattribs={"height": 0.2})
    placed.add_attrib("OCULTO", "X", (20.1, 0.5), dxfattribs={"height": 0.2, "flags": 1})
    group = doc.blocks.new("Grupo")
    group.add_blockref("Puerta", (0, 0)).add_attrib("NUM", "P2", (0.1, 0.05), dxfattribs={"height": 0.3})
    msp.add_blockref("Grupo", (30, 2))
    doc.saveas(out)


def cp1252(text):
    encoded = b""
    for c in text:
        try:
            encoded += c.encode("cp1252")
        except UnicodeEncodeError:
            encoded += f"\\U+{ord(c):04X}".encode()
    return encoded.hex()


out = sys.argv[2]
if sys.argv[1] != "--read":
    write(sys.argv[1], out)
read = ezdxf.readfile(out)
for layer in read.layers:
    rgb = layer.rgb
    print("LAYER", layer.dxf.name, abs(layer.dxf.color), -1 if rgb is None else ezdxf.rgb2int(rgb),
          int(layer.is_frozen()), int(layer.is_off()))


def rgb_of(entity):
    return ezdxf.rgb2int(entity.rgb) if entity.dxf.hasattr("true_color") else -1


def shapes(entities, reference=None):
    for e in entities:
        if e.dxftype() == "LINE":
            colour, rgb = e.dxf.color, rgb_of(e)
            if colour == 0 and reference is not None:
                colour, rgb = reference.dxf.color, rgb_of(reference)
            print("LINE", round(e.dxf.start.x, 6), colour, rgb, e.dxf.layer)
        elif e.dxftype() == "INSERT":
            for attrib in e.attribs:
                if not attrib.is_invisible:
                    p = attrib.dxf.insert
                    print("TEXT", round(p.x, 6), round(p.y, 6), attrib.dxf.height, cp1252(attrib.dxf.text))
            shapes(e.virtual_entities(), e)
        elif e.dxftype() == "TEXT":
            p = e.dxf.insert
            print("TEXT", round(p.x, 6), round(p.y, 6), e.dxf.height, cp1252(e.dxf.text))
        elif e.dxftype() == "MTEXT":
            p = e.dxf.insert
            print("TEXT", round(p.x, 6), round(p.y, 6), e.dxf.char_height, cp1252(e.plain_text()))


shapes(read.modelspace())
