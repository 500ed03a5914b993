#!/usr/bin/env bash
# Installs every Debian package the build, the program and the tests need (the lists in
# scripts/packages/*.list). Idempotent, and quick when everything is there; on a fresh Debian 12
# some 550 packages (about 410 MB to download, 1.6 GB installed), with apt's own lines as progress.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
. "$here/common.sh"

mapfile -t packages < <(cat "$here"/packages/*.list | sed 's/#.*//' | tr -s ' \t' '\n' | sed '/^$/d' | sort -u)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
export DEBIAN_FRONTEND=noninteractive

if [ ${#missing[@]} -gt 0 ]; then
  echo "== Packages: ${#missing[@]} of ${#packages[@]} missing: ${missing[*]}"
  kv_as_root apt-get update -q
  echo "== Packages: installing (on a fresh machine about 410 MB to download, 1.6 GB installed)"
  kv_as_root apt-get install -y -q --no-install-recommends "${missing[@]}"
  # A font package's set-up changes a font folder after the system's font cache was made (X11/Type1
  # on a fresh Debian 12): the first program to use fonts, a build step, would then write a cache of
  # its own into ~/.cache/fontconfig.
  kv_as_root fc-cache
  echo "== Packages: done"
fi

# The suite runs once under a Spanish locale (see cmake/KvModule.cmake).
if ! locale -a 2>/dev/null | grep -qi '^es_ES\.utf-\?8$'; then
  echo "== Generating the es_ES.UTF-8 locale"
  kv_as_root localedef -i es_ES -f UTF-8 es_ES.UTF-8
fi
