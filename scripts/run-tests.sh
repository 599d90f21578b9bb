#!/usr/bin/env bash
# Installs what is missing, builds every module with the sanitizers and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh

jobs=$(nproc)
cmake --preset ci
cmake --build --preset ci -j "$jobs"
ctest --preset ci -j "$jobs"

# The game plays one level to its end through its automation arguments, headless.
if [ -x build/ci/Apps/Game/Game ]; then
  SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy build/ci/Apps/Game/Game --headless --autoplay
elif [ -x build/ci/Apps/EngineDemo/EngineDemo ]; then
  SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy build/ci/Apps/EngineDemo/EngineDemo --hidden --click --frames 30
fi
