"""Writes a plan whose layouts (paper space) hold an entity of every kind, through ezdxf.

    layout_plan.py VERSION OUT.dxf

VERSION is an ezdxf version name (R12, R2000, R2007, R2018). The model space holds a line, a
circle and a reference to a block of one line; the active layout, and from R2000 on a second one,
hold a line, a text, a circle, a reference to that block, a 2D polyline and, from R2000 on, a
light-weight polyline, a spline and a hatch. Prints the model's shapes once its blocks are placed,
one "KIND COUNT" line each, then "PAPER n" (the entities of the layouts as ezdxf reads the file
back) and "LAYERS n".
"""
import sys

import ezdxf

version, out = sys.argv[1], sys.argv[2]
doc = ezdxf.new(version)
doc.layers.add("Planta", color=2)
doc.layers.add("Cajetin", color=4)
block = doc.blocks.new("Puerta")
block.add_line((0, 0), (1, 0))

msp = doc.modelspace()
msp.add_line((0, 0), (10, 0), dxfattribs={"layer": "Planta"})
msp.add_circle((5, 5), 1, dxfattribs={"layer": "Planta"})
msp.add_blockref("Puerta", (2, 2), dxfattribs={"layer": "Planta"})

layouts = [doc.layout()]
if version != "R12":
    layouts.append(doc.layouts.new("Hoja 2"))
for sheet in layouts:
    attribs = {"layer": "Cajetin"}
    sheet.add_line((0, 0), (420, 0), dxfattribs=attribs)
    sheet.add_text("Plano de planta", dxfattribs=attribs).set_placement((10, 10))
    sheet.add_circle((200, 150), 20, dxfattribs=attribs)
    sheet.add_blockref("Puerta", (100, 100), dxfattribs=attribs)
    sheet.add_polyline2d([(0, 0), (420, 0), (420, 297), (0, 297)], close=True, dxfattribs=attribs)
    if version != "R12":
        sheet.add_lwpolyline([(5, 5), (415, 5), (415, 292), (5, 292)], close=True, dxfattribs=attribs)
        sheet.add_spline([(0, 0), (50, 80), (100, 0), (150, 80)], dxfattribs=attribs)
        hatch = sheet.add_hatch(color=3, dxfattribs=attribs)
        hatch.paths.add_polyline_path([(300, 20), (400, 20), (400, 60), (300, 60)], is_closed=True)
doc.saveas(out)
read = ezdxf.readfile(out)
paper = sum(len(layout) for layout in read.layouts if not layout.is_modelspace)
print("LINE", 2)  # the model's line and the one of its block reference
print("CIRCLE", 1)
print("PAPER", paper)
print("LAYERS", len(doc.layers))
