#!/usr/bin/env bash
# Installs what is missing, builds every module with the sanitizers and runs every test, then
# builds the admin build and runs its tests, then the lint (clang-format, clang-tidy) and each
# fuzz target for 30 seconds.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh

jobs=$(nproc)
cmake --preset ci
cmake --build --preset ci -j "$jobs"
ctest --preset ci -j "$jobs"

# Every shipped level (catalog kind "level") plays headless to its end under the autopilot:
# none may end in an error, and the first level must be won.
first_level=""
while read -r level; do
  line=$(SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy build/ci/Apps/LevelRunner/LevelRunner "$level" --autopilot 2>/dev/null) || {
    echo "LevelRunner failed on $level: $line" >&2; exit 1; }
  echo "$line"
  case "$line" in *'"outcome":"error"'*) echo "Level $level ended in an error" >&2; exit 1 ;; esac
  if [ -z "$first_level" ]; then
    first_level="$level"
    case "$line" in *'"outcome":"win"'*) ;; *) echo "The first level $level was not won" >&2; exit 1 ;; esac
  fi
done < <(grep -oE '"address": *"[^"]+", *"type": *"level"' Content/catalog.json | sed -E 's/"address": *"([^"]+)".*/\1/')
if [ -z "$first_level" ]; then echo "No shipped level in the catalog" >&2; exit 1; fi

# The game runs through its automation arguments headless, in a scratch data folder: the
# start sequence must reach the first level. The engine demo must take a scripted click.
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
GAME_DATA_DIR="$scratch" SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy build/ci/Apps/Game/Game --headless --autoplay
# The play-through: twelve levels through the game's states with the autopilot, one JSON line,
# past the home threshold (level 10): the home map must be reached and a level played from
# its play button. A level takes about a minute under the sanitizers.
mkdir -p "$scratch/levels"
summary=$(GAME_DATA_DIR="$scratch/levels" SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy \
  build/ci/Apps/Game/Game --headless --autoplay --levels 12 | tail -n 1)
echo "$summary"
case "$summary" in *'"levels":12,'*) ;; *) echo "The play-through did not play 12 levels" >&2; exit 1 ;; esac
case "$summary" in *'"played_from_home":0,'*|*'"played_from_home":-'*) echo "The play-through never played from the home map" >&2; exit 1 ;; esac
case "$summary" in *'"played_from_home":'[0-9]*) ;; *) echo "The play-through never reached the home map" >&2; exit 1 ;; esac
SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy build/ci/Apps/EngineDemo/EngineDemo --hidden --click --frames 30

# The admin build (debug, no sanitizers) binds the developer cheats and tools: its tests must
# pass too (the wall-clock ones already ran in the sanitizer build) and the game must start.
cmake --preset admin
cmake --build --preset admin -j "$jobs"
ctest --preset admin -j "$jobs" -LE slow
mkdir -p "$scratch/admin"
GAME_DATA_DIR="$scratch/admin" SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy build/admin/Apps/Game/Game --headless --autoplay

# Lint over the compile commands of the ci build, then the fuzz targets (their own build).
bash scripts/lint.sh build/ci
bash scripts/run-fuzz.sh
