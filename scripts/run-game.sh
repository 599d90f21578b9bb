#!/usr/bin/env bash
# Installs what is missing, builds the game and runs it: in a real window when a display
# is there, headless otherwise.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh

cmake --preset release
cmake --build --preset release -j "$(nproc)" --target Game

args=("$@")
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "No display found: running headless (set DISPLAY to open the window)."
  args=(--headless "${args[@]}")
fi

exec build/release/Apps/Game/Game "${args[@]}"
