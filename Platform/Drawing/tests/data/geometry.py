"""Writes a plan of the placements and outlines the readers must follow, through ezdxf, for one
version, and prints what ezdxf itself reads there (millimetres, the file's units):

    geometry.py VERSION OUT.dxf

Each case is alone on its layer, named after it. One line per expectation:
    TEXT layer anchor blx bly brx bry tlx tly trx try   base line ends and top corners of the box
        ezdxf's text tools give (a monospaced font: only the anchor's side is the file's)
    MTEXT layer anchor vertical x0 y0 x1 y1 x2 y2 x3 y3   the box (top left, top right, bottom
        right, bottom left) of ezdxf's estimate, its anchored side and row
    CURVE layer x y x y ...   a hatch outline or spline as ezdxf flattens it
    FLAT layer   a hatch whose outline bounds nothing
    ELEVATION layer z
    WIDTH layer w
anchor is L, C, R (the side the alignment fixes) or B (both ends); vertical T, M or B.
"""
import math
import sys

import ezdxf
from ezdxf import path
from ezdxf.enums import TextEntityAlignment
from ezdxf.math import Vec3
from ezdxf.tools import fonts
from ezdxf.tools.text import TextLine, estimate_mtext_extents, unified_alignment

version, out = sys.argv[1], sys.argv[2]
doc = ezdxf.new(version)
doc.header["$INSUNITS"] = 4  # millimetres
msp = doc.modelspace()
lines = []


def layer(name):
    doc.layers.add(name)
    return {"layer": name}


def xy(points):
    return " ".join(f"{p.x:.6f} {p.y:.6f}" for p in points)


# Texts of every alignment, one turned; "Dormitorio 1" as an office draws a room's name.
texts = [
    ("TLeft", "Cocina", TextEntityAlignment.LEFT, (1000, 1000), None, 0),
    ("TMiddleCentre", "Dormitorio 1", TextEntityAlignment.MIDDLE_CENTER, (2500, 1000), None, 0),
    ("TRight", "Baño", TextEntityAlignment.RIGHT, (6000, 1000), None, 0),
    ("TTopLeft", "Pasillo", TextEntityAlignment.TOP_LEFT, (1000, 3000), None, 0),
    ("TBottomRight", "Salón", TextEntityAlignment.BOTTOM_RIGHT, (6000, 3000), None, 0),
    ("TMiddle", "Terraza", TextEntityAlignment.MIDDLE, (3000, 5000), None, 0),
    ("TTurned", "Escalera", TextEntityAlignment.TOP_CENTER, (8000, 5000), None, 30),
    ("TAligned", "Garaje", TextEntityAlignment.ALIGNED, (1000, 7000), (4000, 8000), 0),
    ("TFitted", "Trastero", TextEntityAlignment.FIT, (1000, 9000), (5000, 9000), 0),
]
for name, content, align, p1, p2, rotation in texts:
    text = msp.add_text(content, height=250, rotation=rotation, dxfattribs=layer(name))
    text.set_placement(p1, p2, align=align)
    font = fonts.MonospaceFont(250, text.dxf.get("width", 1))
    placed = TextLine(text.plain_text(), font)
    halign, valign = unified_alignment(text)
    alignment, first, second = text.get_placement()
    at = first
    if alignment in (TextEntityAlignment.ALIGNED, TextEntityAlignment.FIT):
        placed.stretch(alignment, first, second)
        at = first.lerp(second)
    angle = math.radians(text.dxf.rotation)
    if alignment in (TextEntityAlignment.ALIGNED, TextEntityAlignment.FIT):
        angle = (Vec3(second) - Vec3(first)).angle
    base = placed.baseline_vertices(at, halign, valign, angle)
    corners = placed.corner_vertices(at, halign, valign, angle)
    anchor = "B" if alignment in (TextEntityAlignment.ALIGNED, TextEntityAlignment.FIT) else "LCR"[halign]
    lines.append(f"TEXT {name} {anchor} {xy(base)} {xy([corners[3], corners[2]])}")

if version != "R12":
    # Multiline texts by their attachment point and direction.
    for name, attachment, at, direction in [("MTopLeft", 1, (1000, 12000), (1, 0)),
                                            ("MMiddleCentre", 5, (5000, 12000), (1, 0)),
                                            ("MBottomRight", 9, (9000, 12000), (0, 1))]:
        mtext = msp.add_mtext("Zona de\\Pcompresores", dxfattribs=dict(layer(name), char_height=200,
                                                                   attachment_point=attachment))
        mtext.dxf.insert = at
        mtext.dxf.text_direction = (*direction, 0)
        width, height = estimate_mtext_extents(mtext)
        halign, valign = unified_alignment(mtext)  # valign: 1 bottom, 2 middle, 3 top
        dx = -width * (0, 0.5, 1)[halign]
        dy = {3: 0, 2: height / 2, 1: height}[valign]
        ux, uy = direction
        corner = lambda x, y: Vec3(at[0] + x * ux - y * uy, at[1] + x * uy + y * ux)
        box = [corner(dx, dy), corner(dx + width, dy), corner(dx + width, dy - height), corner(dx, dy - height)]
        lines.append(f"MTEXT {name} {'LCR'[halign]} {'BMT'[valign - 1]} {xy(box)}")

    # Hatch outlines: a bulged polyline boundary closed by its last vertex's bulge, arcs both ways
    # round, an elliptic edge and a spline edge; a solid fill and a pattern.
    hatch = msp.add_hatch(color=2, dxfattribs=layer("HBulges"))
    hatch.paths.add_polyline_path([(0, 20000, 0.5), (2000, 20000, 0), (2000, 22000, 1)], is_closed=True)
    hatch = msp.add_hatch(color=3, dxfattribs=layer("HArcs"))
    hatch.set_pattern_fill("ANSI31", scale=20, angle=15)
    edges = hatch.paths.add_edge_path()
    edges.add_line((4000, 20000), (5000, 20000))
    edges.add_arc((5000, 20500), 500, -90, 90, ccw=True)
    edges.add_line((5000, 21000), (4500, 21000))
    edges.add_arc((4500, 21250), 250, 270, 90, ccw=False)  # clockwise, bulging inwards
    edges.add_line((4500, 21500), (4000, 21500))
    edges.add_line((4000, 21500), (4000, 20000))
    hatch = msp.add_hatch(color=4, dxfattribs=layer("HCurves"))
    edges = hatch.paths.add_edge_path()
    edges.add_ellipse((8000, 20000), major_axis=(1000, 0), ratio=0.5, start_angle=0, end_angle=180)
    edges.add_spline(fit_points=[(7000, 20000), (7500, 19000), (8500, 19200), (9000, 20000)],
                     start_tangent=(0, -1), end_tangent=(0, 1))
    for h in msp.query("HATCH"):
        for p in path.from_hatch(h):
            lines.append(f"CURVE {h.dxf.layer} {xy(p.flattening(0.05))}")
    # A hatch whose only outline is a segment bounds nothing.
    hatch = msp.add_hatch(color=5, dxfattribs=layer("HFlat"))
    hatch.paths.add_polyline_path([(0, 23000), (1000, 23000)], is_closed=False)
    lines.append("FLAT HFlat")

    # Splines by fit points alone, with and without their end tangents.
    spline = msp.add_spline([(0, 30000), (1000, 31000), (2500, 30500), (4000, 31500), (5000, 30000)],
                            dxfattribs=layer("SFitTangents"))
    spline.dxf.start_tangent = (0, 1, 0)
    spline.dxf.end_tangent = (1, -1, 0)
    msp.add_spline([(6000, 30000), (7000, 31000), (8000, 30000), (9000, 31000)], dxfattribs=layer("SFit"))
    for s in msp.query("SPLINE"):
        lines.append(f"CURVE {s.dxf.layer} {xy(s.construction_tool().flattening(0.05))}")

    # Widths of a lightweight polyline: constant, and per vertex.
    msp.add_lwpolyline([(0, 40000), (1000, 40000)], dxfattribs=dict(layer("WConstant"), const_width=43))
    lines.append("WIDTH WConstant 43")
    msp.add_lwpolyline([(0, 41000, 40, 60), (1000, 41000, 10, 10)], format="xyse", dxfattribs=layer("WVertices"))
    lines.append("WIDTH WVertices 60")

# A contour line at 100 m: a 2D polyline whose elevation is the z of its own point.
contour = msp.add_polyline2d([(0, 50000), (1000, 50500), (2000, 50000)], dxfattribs=layer("Contour"))
contour.dxf.elevation = (0, 0, 100000)
lines.append("ELEVATION Contour 100000")

doc.saveas(out)
print("\n".join(lines))
