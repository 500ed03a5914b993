#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test. Tests labelled gui or e2e run under Xvfb.
# How to run one test: docs/testing.md.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
. "$root/scripts/common.sh"
kv_require_own_build "$root/build"
"$root/scripts/deps.sh"
"$root/scripts/build.sh"
cd "$root/build"
export CTEST_OUTPUT_ON_FAILURE=1
jobs=$(nproc)
status=0
ctest -j "$jobs" -LE 'gui|e2e' || status=$?
if ctest -N -L 'gui|e2e' | grep -q 'Total Tests: [1-9]'; then
  # One after another: windows on one display take each other's focus.
  xvfb-run -a -s '-screen 0 1600x1200x24' ctest -j 1 -L 'gui|e2e' || status=$?
fi
exit $status
