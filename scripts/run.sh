#!/usr/bin/env bash
# Installs what is missing, builds the program (no tests) and starts it. Without a display it
# starts under Xvfb.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
. "$root/scripts/common.sh"
kv_require_own_build "$root/build"
"$root/scripts/deps.sh"
"$root/scripts/build.sh" Kelvora
program="$root/build/bin/Kelvora"
if [ ! -x "$program" ]; then
  echo "The build made no Kelvora program ($program): see the build's output above." >&2
  exit 1
fi
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "No display: starting Kelvora under Xvfb."
  exec xvfb-run -a -s '-screen 0 1600x1200x24' "$program" "$@"
fi
exec "$program" "$@"
