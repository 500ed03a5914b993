#!/usr/bin/env bash
# Runs a command on an X display of its own: a new Xvfb, ended with the command. Window tests run
# through it, so any number of them can run at once without taking each other's focus.
#   tests/OwnDisplay.sh [Xvfb options... --] command [arguments...]
#   tests/OwnDisplay.sh -dpi 144 -- build/bin/KelvoraShellGuiTests --gtest_filter='Arranque*'
# The server picks a free display number itself (-displayfd), so launchers started at the same
# moment never race for one; it keeps its state when the last client leaves (-noreset), as a
# program started twice in a test would otherwise find the display gone for a moment.
set -euo pipefail
options=()
if [ "${1:-}" != "${1#-}" ]; then
  while [ $# -gt 0 ] && [ "$1" != -- ]; do options+=("$1"); shift; done
  [ $# -gt 0 ] || { echo "OwnDisplay.sh: Xvfb options end with --, then the command" >&2; exit 2; }
  shift
fi
[ $# -gt 0 ] || { echo "usage: OwnDisplay.sh [Xvfb options... --] command [arguments...]" >&2; exit 2; }

work=$(mktemp -d "${TMPDIR:-/tmp}/display.XXXXXX")
xvfb= command=
finish() {
  [ -z "$command" ] || kill "$command" 2>/dev/null || true
  if [ -n "$xvfb" ]; then
    kill "$xvfb" 2>/dev/null || true
    wait "$xvfb" 2>/dev/null || true
  fi
  rm -rf "$work"
}
trap finish EXIT
trap 'exit 143' TERM INT

mkfifo "$work/display"
Xvfb -displayfd 3 -nolisten tcp -noreset -screen 0 1600x1200x24 "${options[@]}" \
  3>"$work/display" >"$work/xvfb.log" 2>&1 &
xvfb=$!
# The number arrives once the server accepts clients; the pipe closes empty if it could not start.
number=
read -r -t 60 number <"$work/display" || true
if [ -z "$number" ]; then
  echo "OwnDisplay.sh: Xvfb did not start:" >&2
  cat "$work/xvfb.log" >&2
  exit 1
fi
export DISPLAY=:$number
unset WAYLAND_DISPLAY XAUTHORITY
# Waited for in the background, so a TERM from ctest's timeout ends the command and the display.
"$@" &
command=$!
status=0
wait "$command" || status=$?
command=
exit $status
