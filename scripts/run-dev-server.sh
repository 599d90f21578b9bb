#!/usr/bin/env bash
# Installs what is missing, builds the local development server and runs it on 127.0.0.1
# (port 47100 unless --port says otherwise); its data stays in build/dev-server/ (--data
# FOLDER for another, --reset to empty it). Start the game with scripts/run-game.sh --staging
# to play against it. Ctrl-C stops it.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh

cmake --preset release > /dev/null
cmake --build --preset release -j "$(nproc)" --target DevServer

exec build/release/Apps/DevServer/DevServer "$@"
