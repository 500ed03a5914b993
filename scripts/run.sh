#!/usr/bin/env bash
# Installs what is missing, builds the program (no tests) and starts it.
#   scripts/run.sh [arguments...]          on this session's display
#   scripts/run.sh --xvfb [arguments...]   on a virtual display no screen shows (Xvfb), for a
#                                          machine without one: its screen is saved as a picture
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
. "$root/scripts/common.sh"
virtual=
if [ "${1:-}" = --xvfb ]; then
  virtual=1
  shift
fi
# Said before the build, which takes a while the first time.
if [ -z "$virtual" ] && [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  cat >&2 <<EOF
Kelvora is a desktop program, and this session has no display (DISPLAY and WAYLAND_DISPLAY
are not set).
To see it, run scripts/run.sh again in a terminal of a desktop session, or over ssh with X
forwarding: ssh -X <user>@<this machine>, then scripts/run.sh in the clone.
To start it here anyway, on a virtual display no screen shows: scripts/run.sh --xvfb
(it saves the screen as a picture every few seconds and says where; Ctrl+C ends it).
EOF
  exit 1
fi
kv_require_own_build "$root/build"
"$root/scripts/deps.sh"
"$root/scripts/build.sh" Kelvora
program="$root/build/bin/Kelvora"
if [ ! -x "$program" ]; then
  echo "The build made no Kelvora program ($program): see the build's output above." >&2
  exit 1
fi
if [ -n "$virtual" ]; then
  screen="$root/build/Kelvora-xvfb.png"
  # The display's own script ends the display with the program.
  exec "$root/tests/OwnDisplay.sh" bash -c '
    program=$1 screen=$2
    shift 2
    "$program" "$@" &
    pid=$!
    trap "kill $pid 2>/dev/null" INT TERM
    echo "Kelvora runs on the virtual display $DISPLAY (Xvfb), which no screen shows, as process $pid."
    echo "Its screen is saved every 5 seconds to $screen."
    echo "End it with Ctrl+C here, or with: kill $pid"
    while kill -0 "$pid" 2>/dev/null; do
      import -window root "$screen.new.png" 2>/dev/null && mv "$screen.new.png" "$screen"
      sleep 5
    done
    wait "$pid"' run-on-xvfb "$program" "$screen" "$@"
fi
exec "$program" "$@"
