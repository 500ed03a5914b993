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
# Some cases draw or show a progress bar: without a display they get one of their own.
display=()
[ -n "${DISPLAY:-}" ] || display=("$root/tests/OwnDisplay.sh")
for b in build-bench/bin/bench_*; do
  [ -x "$b" ] || continue
  echo "== $(basename "$b")"
  "${display[@]}" "$b" "$@"
done
