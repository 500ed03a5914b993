#!/usr/bin/env python3
"""Fails when a source includes a header of a higher layer than its own.

The layers, lowest first, one line each; folders on one line sit beside each other and may include
one another. A file belongs to the longest folder below that names it; includes of files outside
every folder (the standard library, outside packages) are not looked at, nor are tests.
"""
import os
import re
import sys

LAYERS = """
Platform/Core
Platform/Drawing
Platform/Video
Platform/Com
Platform/Net
Platform/Gdi
Platform/Imaging
Platform/Gl
Platform/Ui
OstrelaRec
OstrelaNum
OstrelaItem
OstrelaXML OstrelaUnd
OstrelaFIE
OstrelaDoc
OstrelaBIM/Geometry
OstrelaBIM/Render/Primitives
OstrelaBIM/Model
OstrelaBIM/UiKit
OstrelaBIM/Render
OstrelaBIM/Linear
OstrelaBIM/Entities
OstrelaBIM/Surfaces
OstrelaBIM/Walls
OstrelaBIM/Geo
OstrelaBIM/Exchange
OstrelaBIM/Commands
OstrelaBIM/Document
OstrelaBIM/Tools
OstrelaBIM/Ui
OstrelaBIM/Control
OstrelaCAD
Kelvora/Catalogues
Kelvora/Network
Kelvora/Shell
Kelvora
"""

# Includes that reach up and stay until the code they need moves down, each with its reason.
KNOWN_UPWARD = {
    # An external model's information shows its place in degrees as the site's pages write them.
    ("OstrelaBIM/Entities/ExternalModel.cpp", "OstrelaBIM/Geo/Geodesy.h"),
}

INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"', re.MULTILINE)
SOURCE_ENDINGS = (".c", ".cc", ".cpp", ".h", ".hpp", ".inc")


def layer_of_folder():
    rank = {}
    for level, line in enumerate(l for l in LAYERS.split("\n") if l.strip()):
        for folder in line.split():
            rank[folder] = level
    return rank


def folder_of(path, rank):
    """The longest layer folder that holds path (relative to the root), or None."""
    parts = path.split("/")
    for n in range(len(parts) - 1, 0, -1):
        folder = "/".join(parts[:n])
        if folder in rank:
            return folder
    return None


def is_test(path):
    return any(part in ("tests", "fuzz") for part in path.split("/"))


def resolve(root, source, include):
    """The included file relative to the root, as the compiler finds it: beside the source first."""
    beside = os.path.normpath(os.path.join(os.path.dirname(source), include))
    if os.path.exists(os.path.join(root, beside)):
        return beside
    return os.path.normpath(include)


def violations(root):
    rank = layer_of_folder()
    found = []
    for top in sorted({f.split("/")[0] for f in rank}):
        for folder, _, files in os.walk(os.path.join(root, top)):
            for name in files:
                source = os.path.relpath(os.path.join(folder, name), root)
                if not name.endswith(SOURCE_ENDINGS) or is_test(source):
                    continue
                own = folder_of(source, rank)
                if own is None:
                    continue
                with open(os.path.join(root, source), encoding="utf-8", errors="replace") as text:
                    includes = INCLUDE.findall(text.read())
                for include in includes:
                    target = folder_of(resolve(root, source, include), rank)
                    if (source, include) in KNOWN_UPWARD:
                        continue
                    if target is not None and rank[target] > rank[own]:
                        found.append(f"{source}: includes {include} ({target} stands above {own})")
    return found


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "..")
    found = violations(os.path.abspath(root))
    for line in found:
        print(line)
    if found:
        print(f"{len(found)} includes reach a higher layer; the layers are listed in {__file__}")
        return 1
    print("Every include stays in its layer or reaches a lower one.")
    return 0


if __name__ == "__main__":
    sys.exit(main())
