"""Writes a plan with every entity kind the readers take, through ezdxf, for one version.

    plan.py VERSION OUT.dxf [ENTITIES]

VERSION is an ezdxf version name (R12, R2000, R2007, R2018). With ENTITIES, the plan is that many
lines and polylines spread over ten layers instead (a plan of real-world size). Prints the shapes
the file holds once its blocks are placed, one "KIND COUNT" line each, then "FACES n" (the shapes
that are faces: solids, 3D faces and the faces of meshes) and "LAYERS n".
"""
import math
import sys

import ezdxf

version, out = sys.argv[1], sys.argv[2]
doc = ezdxf.new(version, setup=True)
doc.header["$INSUNITS"] = 4  # millimetres
msp = doc.modelspace()
shapes = {}
faces = 0


def count(kind, n=1):
    shapes[kind] = shapes.get(kind, 0) + n


if len(sys.argv) > 3:
    total = int(sys.argv[3])
    for i in range(10):
        doc.layers.add(f"Planta{i}", color=i + 1)
    for i in range(total):
        layer = f"Planta{i % 10}"
        x, y = (i % 1000) * 1000.0, (i // 1000) * 1000.0
        if i % 2:
            msp.add_line((x, y), (x + 800, y + 300), dxfattribs={"layer": layer})
            count("LINE")
        else:
            points = [(x, y), (x + 500, y), (x + 500, y + 500), (x, y + 500)]
            if version == "R12":
                msp.add_polyline2d(points, close=True, dxfattribs={"layer": layer})
                count("POLYLINE")
            else:
                msp.add_lwpolyline(points, close=True, dxfattribs={"layer": layer})
                count("LWPOLYLINE")
    doc.saveas(out)
    for kind, n in sorted(shapes.items()):
        print(kind, n)
    print("FACES", faces)
    print("LAYERS", len(doc.layers))
    sys.exit(0)

doc.layers.add("Muros", color=1, linetype="DASHED")
doc.layers.add("Textos", color=3)
doc.layers.add("Mobiliario", color=5)

# Lines and polylines, coordinates in millimetres.
msp.add_line((1000, 2000, 0), (5000, 2000, 0), dxfattribs={"layer": "Muros"})
count("LINE")
msp.add_line((0, 0, 0), (0, 3000, 500), dxfattribs={"layer": "Muros", "color": 2})
count("LINE")
msp.add_polyline2d([(0, 0), (1000, 0), (1000, 1000)], dxfattribs={"layer": "Muros"})
count("POLYLINE")
msp.add_polyline3d([(0, 0, 0), (1000, 0, 100), (1000, 1000, 200)], dxfattribs={"layer": "Muros"})
count("POLYLINE")
mesh = msp.add_polymesh((3, 2), dxfattribs={"layer": "Mobiliario"})
for m in range(3):
    for n in range(2):
        mesh.set_mesh_vertex((m, n), (m * 100.0, n * 100.0, m * n * 10.0))
count("POLYLINE", 2)  # (3 - 1) x (2 - 1) faces
faces += 2
face = msp.add_polyface(dxfattribs={"layer": "Mobiliario"})
face.append_face([(0, 0, 0), (100, 0, 0), (100, 100, 0), (0, 100, 0)])
face.append_face([(0, 0, 0), (100, 0, 0), (50, 0, 100)])
count("POLYLINE", 2)
faces += 2
msp.add_arc((2000, 2000), 500, 0, 90, dxfattribs={"layer": "Muros"})
count("ARC")
msp.add_circle((3000, 3000), 250, dxfattribs={"layer": "Mobiliario", "color": 4})
count("CIRCLE")
msp.add_solid([(0, 0), (100, 0), (0, 100), (100, 100)], dxfattribs={"layer": "Mobiliario"})
count("SOLID")
faces += 1
msp.add_3dface([(0, 0, 0), (100, 0, 0), (100, 100, 50), (0, 100, 50)], dxfattribs={"layer": "Mobiliario"})
count("3DFACE")
faces += 1
msp.add_point((1234, 5678, 0), dxfattribs={"layer": "Muros"})
count("POINT")
msp.add_text("Cocina", dxfattribs={"layer": "Textos", "height": 250, "insert": (4000, 4000), "rotation": 90})
count("TEXT")

# A block of a table, placed turned and scaled, in a 2 x 3 array, and inside another block.
table = doc.blocks.new("Mesa", base_point=(50, 50))
table.add_line((0, 0), (100, 0))
table.add_circle((50, 50), 40, dxfattribs={"color": 0})
chair = doc.blocks.new("Conjunto")
chair.add_blockref("Mesa", (0, 0))
chair.add_blockref("Mesa", (500, 0), dxfattribs={"rotation": 90})
msp.add_blockref("Mesa", (10000, 10000), dxfattribs={"layer": "Mobiliario", "rotation": 30, "xscale": 2, "yscale": 2})
count("LINE")
count("CIRCLE")
grid = msp.add_blockref("Mesa", (20000, 0), dxfattribs={"layer": "Mobiliario"})
grid.grid(size=(2, 3), spacing=(300, 400))
count("LINE", 6)
count("CIRCLE", 6)
msp.add_blockref("Conjunto", (30000, 0), dxfattribs={"layer": "Mobiliario"})
count("LINE", 2)
count("CIRCLE", 2)

if version != "R12":
    msp.add_lwpolyline([(0, 0, 0, 0, 1), (1000, 0, 0, 0, 0), (1000, 1000, 0, 0, 0)], format="xyseb",
                       dxfattribs={"layer": "Muros"})
    count("LWPOLYLINE")
    msp.add_ellipse((5000, 5000), major_axis=(1000, 0), ratio=0.5, dxfattribs={"layer": "Mobiliario"})
    count("ELLIPSE")
    msp.add_spline([(0, 0), (1000, 1000), (2000, 0), (3000, 1000)], dxfattribs={"layer": "Muros"})
    count("SPLINE")
    msp.add_mtext("Salón\\Pprincipal", dxfattribs={"layer": "Textos", "char_height": 200, "insert": (6000, 6000)})
    count("MTEXT")
    hatch = msp.add_hatch(color=2, dxfattribs={"layer": "Mobiliario"})
    hatch.paths.add_polyline_path([(0, 0), (1000, 0), (1000, 1000), (0, 1000)], is_closed=True)
    count("HATCH")
    edges = msp.add_hatch(color=3, dxfattribs={"layer": "Mobiliario"})
    path = edges.paths.add_edge_path()
    path.add_line((0, 0), (500, 0))
    path.add_arc((500, 250), 250, -90, 90)
    path.add_line((500, 500), (0, 500))
    path.add_line((0, 500), (0, 0))
    count("HATCH")
    # Kinds no engine has a shape for: named in the message at the end.
    msp.add_xline((0, 0), (1, 1))
    msp.add_ray((0, 0), (1, 0))
doc.saveas(out)
for kind, n in sorted(shapes.items()):
    print(kind, n)
print("FACES", faces)
print("LAYERS", len(doc.layers))
