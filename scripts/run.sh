#!/usr/bin/env bash
# Installs what is missing, builds and starts Kelvora. Without a display it starts under Xvfb.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/deps.sh"
"$root/scripts/build.sh"
program="$root/build/bin/Kelvora"
if [ ! -x "$program" ]; then
  echo "Kelvora is not built yet: the libraries are, the program comes with its own issues."
  exit 0
fi
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "No display: starting Kelvora under Xvfb."
  exec xvfb-run -a -s '-screen 0 1600x1200x24' "$program" "$@"
fi
exec "$program" "$@"
