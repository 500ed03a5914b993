"""Reads a drawing-exchange file with ezdxf, audits it and lists what it holds as kvdxf lists
what our own reader reads: its layers, each named block's entities, then the model space's.

    dxf_entidades.py ARCHIVO.dxf

Exits 1 when ezdxf cannot read the file or its audit finds an error (said on stderr). Texts are
written in Windows-1252, as the system keeps them.
"""
import sys

import ezdxf

doc = ezdxf.readfile(sys.argv[1])
auditor = doc.audit()
if auditor.has_errors:
    for error in auditor.errors:
        print(error.message, file=sys.stderr)
    sys.exit(1)

out = sys.stdout.buffer


def line(text):
    out.write(text.encode("cp1252") + b"\n")


def first(e):
    kind = e.dxftype()
    if kind == "LINE":
        return e.dxf.start, 2
    if kind == "POLYLINE":
        vertices = list(e.vertices)
        return (vertices[0].dxf.location if vertices else (0, 0, 0)), len(vertices)
    if kind == "3DFACE":
        corners = e.wcs_vertices(close=False)
        return corners[0], len(corners)
    if kind in ("TEXT", "INSERT"):
        return e.dxf.insert, 1
    if kind == "POINT":
        return e.dxf.location, 1
    return (0, 0, 0), 0


def entity(where, e):
    kind = e.dxftype()
    at, count = first(e)
    closed = 1 if kind == "POLYLINE" and e.is_closed else 0
    text = e.dxf.name if kind == "INSERT" else e.dxf.text if kind == "TEXT" else ""
    x, y, z = (tuple(at) + (0, 0, 0))[:3]
    line(f"ENTIDAD {where} {kind} {e.dxf.layer} {e.dxf.color} {count} {closed} {x:.4f} {y:.4f} {z:.4f} {text}")


def layers_in_file(path):
    """The names of the file's own layer records: ezdxf adds the layers it requires (Defpoints)."""
    with open(path, encoding="cp1252", errors="replace") as stream:
        pairs = [text.strip() for text in stream]
    names, in_layer = set(), False
    for code, value in zip(pairs[0::2], pairs[1::2]):
        if code == "0":
            in_layer = value == "LAYER"
        elif code == "2" and in_layer:
            names.add(value)
    return names


own = layers_in_file(sys.argv[1])
for layer in doc.layers:
    if layer.dxf.name in own:
        line(f"CAPA {layer.dxf.name} {abs(layer.dxf.color)} {layer.dxf.linetype}")
for block in sorted(doc.blocks, key=lambda b: b.name):
    if block.name[:1] in ("*", "$") or not block.name:
        continue
    entities = list(block)
    line(f"BLOQUE {block.name} {len(entities)}")
    for e in entities:
        entity(block.name, e)
for e in doc.modelspace():
    entity("*Model_Space", e)
