#!/usr/bin/env bash
# Installs what is missing, builds everything, and runs every test at once (ctest -j): tests
# labelled gui or e2e each start an X display of their own. Ends with the ten slowest tests.
# How to run one test: docs/testing.md.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
. "$root/scripts/common.sh"
kv_require_own_build "$root/build"
"$root/scripts/deps.sh"
"$root/scripts/build.sh"
cd "$root/build"
export CTEST_OUTPUT_ON_FAILURE=1
log=Testing/test.sh.log
mkdir -p Testing
status=0
ctest -j "$(nproc)" 2>&1 | tee "$log" || status=$?
# ctest's own times, from its lines "n/N Test #i: name ....   Passed   1.23 sec".
echo "The ten slowest tests (seconds):"
awk '/ Test +#[0-9]+: /{printf "%10s  %s\n", $(NF-1), $4}' "$log" | sort -rn | head -10
# ctest's count again, as the run's last line.
grep -E '^[0-9]+% tests passed' "$log" | tail -1 || true
exit $status
