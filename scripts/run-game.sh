#!/usr/bin/env bash
# Installs what is missing, builds the game and runs it: in a real window when a display
# is there, headless otherwise. --admin builds and runs the admin build (developer cheats) instead.
set -euo pipefail
cd "$(dirname "$0")/.."

preset=release
args=()
for arg in "$@"; do
  if [ "$arg" = "--admin" ]; then preset=admin; else args+=("$arg"); fi
done

bash scripts/install-deps.sh

cmake --preset "$preset"
cmake --build --preset "$preset" -j "$(nproc)" --target Game

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "No display found: running headless (set DISPLAY to open the window)."
  args=(--headless ${args[@]+"${args[@]}"})
fi

exec "build/$preset/Apps/Game/Game" ${args[@]+"${args[@]}"}
