#!/usr/bin/env bash
# Configures and builds the tree in build/ (Ninja, all cores).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
cmake --preset default >/dev/null
cmake --build --preset default -j "$(nproc)"
