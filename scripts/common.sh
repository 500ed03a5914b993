# Sourced by the scripts: running as the right user, and root's commands for other users.

# What every script answers when run as the wrong user.
kv_who_runs="Run as root, or as a user who can sudo; do not prefix the command with sudo."

# Stops at once when a build folder holds files of another user: a run under sudo leaves
# root's files there, and every later run as the user would fail on them with "Permission denied".
kv_require_own_build() {  # folder
  local folder=$1 foreign
  [ -e "$folder" ] || return 0
  foreign=$(find "$folder" ! -user "$(id -u)" -print -quit 2>/dev/null || true)
  if [ -n "$foreign" ]; then
    echo "$folder holds files of another user ($(stat -c %U "$foreign") owns $foreign)." >&2
    echo "$kv_who_runs" >&2
    if [ "$(id -u)" -eq 0 ] && [ -n "${SUDO_USER:-}" ]; then
      # The build is good: only this run is wrong.
      echo "Run it without sudo, as $SUDO_USER." >&2
    else
      echo "To start again as $(id -un), remove $folder (as root if root made it)." >&2
    fi
    exit 1
  fi
}

# Runs a command as root: directly as root, through sudo otherwise.
kv_as_root() {
  if [ "$(id -u)" -eq 0 ]; then
    "$@"
  elif command -v sudo >/dev/null 2>&1; then
    sudo "$@"
  else
    echo "Installing what this tree needs takes root, and sudo is not installed: run as root or install sudo." >&2
    exit 1
  fi
}

# Configures a CMake preset quietly; when the configuration fails, shows what it said (the module
# or package it did not find) before stopping.
kv_configure() {  # preset
  local output
  if ! output=$(cmake --preset "$1" 2>&1); then
    printf '%s\n' "$output" >&2
    echo "Configuring the build (cmake --preset $1) failed: see its output above." >&2
    exit 1
  fi
}
