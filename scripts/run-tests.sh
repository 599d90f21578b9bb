#!/usr/bin/env bash
# Installs what is missing and runs every check: the sanitizer build (ci preset: ASan and UBSan,
# with the fuzz targets' coverage) and all its tests; the admin build (the same flags with the
# developer cheats, so it compiles one file anew) and its tests; the optimised build (release
# preset) playing every shipped level and a twelve-level play-through; a short play-through
# under the sanitizers, and the game's start once more against the development server; the
# lint; each fuzz target for 30 seconds.
#
# Independent phases run side by side once their build is there (the lint from the end of the
# first build to the end, at a lower priority); each phase's output goes to its own log,
# printed when the phase ends. The wall time of every phase is printed at the end.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh

jobs=$(nproc)
half=$(( jobs / 2 > 1 ? jobs / 2 : 1 ))
work=$(mktemp -d)
times=$work/times
: > "$times"
run_started=$(date +%s)
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy

# Each failed phase again, last, with its failed tests, the lines that say why and the end of
# its log: a long run's output may be read only from its end.
failures() {
  local name seconds result log
  while IFS=$'\t' read -r name seconds result; do
    [ "$result" = FAILED ] || continue
    log="$work/$name.log"
    echo
    echo "FAILED: $name"
    [ -f "$log" ] || continue
    if grep -q 'The following tests FAILED' "$log"; then
      sed -n '/The following tests FAILED/,$p' "$log" | grep -E '^[[:space:]]+[0-9]+ - ' || true
    fi
    grep -E ': Failure$|^(Expected|Value of|  Actual|Which is)|\*\*\*(Failed|Timeout|Exception)|ERROR: AddressSanitizer|runtime error:' "$log" | head -n 40 || true
    echo "-- the end of its log:"
    tail -n 15 "$log"
  done < "$times"
}

report() {
  local status=$?
  echo
  echo "phase times (wall, minutes:seconds):"
  while IFS=$'\t' read -r name seconds result; do
    printf '  %-34s %3d:%02d  %s\n' "$name" $(( seconds / 60 )) $(( seconds % 60 )) "$result"
  done < "$times"
  local total=$(( $(date +%s) - run_started ))
  printf '  %-34s %3d:%02d\n' "all" $(( total / 60 )) $(( total % 60 ))
  if command -v ccache > /dev/null; then ccache -s | grep -E 'Hits|Misses|Cache size' || true; fi
  failures
  rm -rf "$work"
  exit "$status"
}
trap report EXIT

# phase NAME COMMAND...: runs in the foreground and records its time.
phase() {
  local name=$1 started result=ok
  shift
  started=$(date +%s)
  echo "== $name"
  "$@" || result=FAILED
  printf '%s\t%d\t%s\n' "$name" $(( $(date +%s) - started )) "$result" >> "$times"
  [ "$result" = ok ]
}

# side NAME COMMAND...: runs in the background into its own log; settle waits for them all.
# background NAME COMMAND...: the same, but only the last settle (settle all) waits for it.
side_names=()
side_pids=()
background_names=()
background_pids=()
start() {
  local name=$1
  shift
  (
    started=$(date +%s)
    result=ok
    "$@" > "$work/$name.log" 2>&1 || result=FAILED
    printf '%s\t%d\t%s\n' "$name" $(( $(date +%s) - started )) "$result" >> "$times"
    [ "$result" = ok ]
  ) &
}
side() {
  start "$@"
  side_names+=("$1")
  side_pids+=("$!")
}
background() {
  start "$@"
  background_names+=("$1")
  background_pids+=("$!")
}
settle() {
  local failed=0 i
  if [ "${1:-}" = all ]; then
    side_names+=(${background_names[@]+"${background_names[@]}"})
    side_pids+=(${background_pids[@]+"${background_pids[@]}"})
    background_names=()
    background_pids=()
  fi
  for i in "${!side_pids[@]}"; do
    local status=0
    wait "${side_pids[$i]}" || status=$?
    echo "== ${side_names[$i]}$([ "$status" -eq 0 ] || echo ' (FAILED)')"
    cat "$work/${side_names[$i]}.log"
    [ "$status" -eq 0 ] || failed=1
  done
  side_names=()
  side_pids=()
  return "$failed"
}

# Every shipped level (catalog kind "level") plays headless to its end under the autopilot, one
# process per level: none may end in an error, and the first level must be won.
level_runs() {
  local runner=$1 levels=$work/levels
  grep -oE '"address": *"[^"]+", *"type": *"level"' Content/catalog.json |
    sed -E 's/"address": *"([^"]+)".*/\1/' > "$levels"
  if [ ! -s "$levels" ]; then echo "No shipped level in the catalog" >&2; return 1; fi
  mkdir -p "$work/runs"
  local n=0 level
  while read -r level; do
    n=$(( n + 1 ))
    ( "$runner" "$level" --autopilot > "$work/runs/$n.out" 2> /dev/null || echo "exit $?" >> "$work/runs/$n.out" ) &
    while [ "$(jobs -rp | wc -l)" -ge "$half" ]; do wait -n || true; done
  done < "$levels"
  wait
  local failed=0
  n=0
  while read -r level; do
    n=$(( n + 1 ))
    local line
    line=$(cat "$work/runs/$n.out")
    echo "$level: $line"
    case "$line" in
      *'exit '*) echo "LevelRunner failed on $level" >&2; failed=1 ;;
      *'"outcome":"error"'*) echo "Level $level ended in an error" >&2; failed=1 ;;
    esac
    if [ "$n" -eq 1 ]; then
      case "$line" in *'"outcome":"win"'*) ;; *) echo "The first level $level was not won" >&2; failed=1 ;; esac
    fi
  done < "$levels"
  return "$failed"
}

# The play-through: LEVELS levels through the game's states with the autopilot, one JSON line.
# Past the home threshold (level 10) the home map must be reached and a level played from its
# play button.
play_through() {
  local game=$1 levels=$2 data
  data=$(mktemp -d -p "$work")
  local summary
  summary=$(GAME_DATA_DIR="$data" "$game" --headless --autoplay --levels "$levels" | tail -n 1)
  echo "$summary"
  case "$summary" in *"\"levels\":$levels,"*) ;; *) echo "The play-through did not play $levels levels" >&2; return 1 ;; esac
  if [ "$levels" -ge 12 ]; then
    case "$summary" in *'"played_from_home":0,'*|*'"played_from_home":-'*) echo "The play-through never played from the home map" >&2; return 1 ;; esac
    case "$summary" in *'"played_from_home":'[0-9]*) ;; *) echo "The play-through never reached the home map" >&2; return 1 ;; esac
  fi
}

# The game's start sequence through its automation arguments, in a scratch data folder, must
# reach the first level.
game_starts() {
  local data
  data=$(mktemp -d -p "$work")
  GAME_DATA_DIR="$data" "$1" --headless --autoplay
}

# The same start once more under the staging addresses (--staging), against the development
# server on its shipped port: the server's log must show the game's manifest request.
game_starts_staging() {
  local game=$1 server=$2 data status=0 pid
  data=$(mktemp -d -p "$work")
  mkdir -p "$data/game"
  "$server" --data "$data/server" > "$data/server.out" 2>&1 &
  pid=$!
  for _ in $(seq 100); do
    grep -q 'Listening on' "$data/server.out" && break
    kill -0 "$pid" 2> /dev/null || break
    sleep 0.1
  done
  GAME_DATA_DIR="$data/game" "$game" --headless --autoplay --staging || status=$?
  kill "$pid" 2> /dev/null || true
  wait "$pid" || true
  if ! grep -qE 'POST /liveops/manifest\?environment=[a-z]+ 200' "$data/server.out"; then
    echo "The development server saw no manifest request:" >&2
    cat "$data/server.out" >&2
    status=1
  fi
  return "$status"
}

# A phase runs as the left side of "||", where errexit is off: each step fails it explicitly.
sanitizer_runs() {
  game_starts build/ci/Apps/Game/Game || return 1
  game_starts_staging build/ci/Apps/Game/Game build/ci/Apps/DevServer/DevServer || return 1
  # The short play-through keeps the sanitizers on the game's flow across levels.
  play_through build/ci/Apps/Game/Game 3 || return 1
  # The engine demo must take a scripted click.
  build/ci/Apps/EngineDemo/EngineDemo --hidden --click --frames 30
}

admin_checks() {
  # The wall-clock tests already ran in the ci build.
  ctest --preset admin -j "$jobs" -LE slow || return 1
  game_starts build/admin/Apps/Game/Game
}

optimised_runs() {
  level_runs build/release/Apps/LevelRunner/LevelRunner || return 1
  play_through build/release/Apps/Game/Game 12
}

other_builds() {
  cmake --build --preset admin -j "$jobs" || return 1
  cmake --build --preset release -j "$jobs" --target Game LevelRunner
}

phase "configure" bash -c 'cmake --preset ci > /dev/null && cmake --preset admin > /dev/null && cmake --preset release > /dev/null'
phase "build: ci (sanitizers, fuzz targets)" cmake --build --preset ci -j "$jobs"

# The lint needs only the compile commands and the build's dependency log, and is the largest
# single cost when nothing is cached: it runs from here to the end on every core, below the
# other phases' priority, so it takes what they leave idle.
background "lint" nice -n 10 env LINT_JOBS="$jobs" bash scripts/lint.sh build/ci
side "tests: ci" ctest --preset ci -j "$jobs"
side "build: admin, release" other_builds
# A failure here still lets the lint and the phases that do not need the failed one finish,
# so that one run shows every failure; the run fails at its end.
failed=0
settle || failed=1

side "tests: admin" admin_checks
side "levels and play-through: release" optimised_runs
side "play-through: ci" sanitizer_runs
side "fuzz" env FUZZ_BUILD=build/ci bash scripts/run-fuzz.sh
settle all || failed=1
exit "$failed"
