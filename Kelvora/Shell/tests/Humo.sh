#!/usr/bin/env bash
# Smoke test of the program as a user starts it: settings and data in a folder of its own, the
# document manager registered there, the online services on a port that refuses. Finds the
# program's window, captures it, and ends the program by its process id.
set -euo pipefail
bin=$1
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
export OSTRELA_CONFIG_HOME=$home/config OSTRELA_DATA_HOME=$home/datos/ no_proxy=127.0.0.1
mkdir -p "$OSTRELA_CONFIG_HOME" "$OSTRELA_DATA_HOME"
"$bin/kvregsvr" "$bin/libOstrelaDoc.so"
cat >> "$OSTRELA_CONFIG_HOME/machine.reg" <<'REG'

["SOFTWARE\\Ostrela\\Kelvora"]
"URLCambioDivisas"="http://127.0.0.1:9/"
"ServidorArchivos"="http://127.0.0.1:9/"
"ServidorActualizaciones"="http://127.0.0.1:9/"
REG
"$bin/Kelvora" &
pid=$!
window=
for _ in $(seq 1 100); do
  window=$(xdotool search --onlyvisible --pid "$pid" 2>/dev/null | head -1 || true)
  [ -n "$window" ] && break
  kill -0 "$pid" 2>/dev/null || { echo "Kelvora ended before showing its window" >&2; exit 1; }
  sleep 0.2
done
if [ -z "$window" ]; then
  kill "$pid"
  echo "no window of Kelvora found" >&2
  exit 1
fi
echo "window: $(xdotool getwindowname "$window")"
mkdir -p "$bin/screenshots"
import -window "$window" "$bin/screenshots/kelvora_humo.png"
kill "$pid"
wait "$pid" || true
echo "1 passed, 0 failed"
