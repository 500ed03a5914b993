#!/usr/bin/env bash
# Builds and runs the Google Benchmark programs of bench/ (Release), and only what they link.
# Not part of the tests.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
. "$root/scripts/common.sh"
kv_require_own_build "$root/build-bench"
"$root/scripts/deps.sh"
cd "$root"
export CCACHE_BASEDIR="$root" CCACHE_NOHASHDIR=1
kv_configure bench
cmake --build --preset bench -j "$(nproc)"
for b in build-bench/bin/bench_*; do
  [ -x "$b" ] || continue
  echo "== $(basename "$b")"
  "$b" "$@"
done
