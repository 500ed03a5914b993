#!/usr/bin/env bash
# Configures the tree in build/ (Ninja, all cores) and builds the targets named, or everything.
#   scripts/build.sh            everything: program, tests and their helpers
#   scripts/build.sh Kelvora    the program, its libraries and its data
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
. "$root/scripts/common.sh"
kv_require_own_build "$root/build"
cd "$root"
# A clone in another folder still hits the compiler cache: paths are hashed relative to the root.
export CCACHE_BASEDIR="$root" CCACHE_NOHASHDIR=1
# Sources built with the toolkit's precompiled header are cached only with this sloppiness.
export CCACHE_SLOPPINESS=pch_defines,time_macros
# A hit hashes every header the source includes, the 200 MB precompiled header among them: the
# hashes of files unchanged since are kept by inode, so a hit costs a tenth of a second, not two.
export CCACHE_INODECACHE=true
kv_configure default
targets=()
[ $# -eq 0 ] || targets=(--target "$@")
cmake --build --preset default -j "$(nproc)" "${targets[@]}"
