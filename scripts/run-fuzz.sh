#!/usr/bin/env bash
# Builds the fuzz targets (clang, libFuzzer, ASan and UBSan; preset "fuzz", build/fuzz) and
# runs each on a scratch copy of its seed corpus (fuzz/corpus/<target>, never written).
# With FUZZ_BUILD set it runs the targets of that build folder instead (the ci preset builds
# them beside the tests), building nothing.
# A crash, a sanitizer report, a leak, a time-out or a failed round trip fails the script;
# the inputs that did it are kept under <build folder>/artifacts/<target>/.
#
#   FUZZ_SECONDS   run length per target (30)
#   FUZZ_PARALLEL  targets run at once (half the cores, at most 4)
#   FUZZ_TARGETS   the targets to run, blank-separated (all)
#   FUZZ_BUILD     a build folder whose targets are already built (build/ci)
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh

seconds=${FUZZ_SECONDS:-30}
cores=$(nproc)
default_parallel=$(( cores / 2 > 4 ? 4 : (cores / 2 < 1 ? 1 : cores / 2) ))
parallel=${FUZZ_PARALLEL:-$default_parallel}
started=$(date +%s)

build=${FUZZ_BUILD:-}
if [ -z "$build" ]; then
  build=build/fuzz
  cmake --preset fuzz
  cmake --build --preset fuzz -j "$cores" --target fuzz-all
fi

if [ -n "${FUZZ_TARGETS:-}" ]; then
  read -r -a targets <<< "$FUZZ_TARGETS"
else
  targets=()
  for dir in fuzz/corpus/*/; do targets+=("$(basename "$dir")"); done
fi

scratch=$(mktemp -d)
# The targets' data folders, on tmpfs when there is one; a crashed target leaves its own.
data=$(mktemp -d -p /dev/shm 2> /dev/null || mktemp -d)
trap 'rm -rf "$scratch" "$data"' EXIT
export FUZZ_SCRATCH_ROOT=$data
artifacts=$build/artifacts
rm -rf "$artifacts"

run_one() {
  local target=$1
  local binary=$build/fuzz/Fuzz.$target
  local work=$scratch/$target
  mkdir -p "$work/corpus" "$work/artifacts"
  cp -R "fuzz/corpus/$target/." "$work/corpus/"
  local dict=fuzz/json.dict
  [ "$target" = Uri ] && dict=fuzz/uri.dict
  # -close_fd_mask=2 silences the game's log; libFuzzer and the targets' own reports keep a
  # copy of stderr. Every failure kind exits non-zero.
  local status=0
  "$binary" "$work/corpus" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -malloc_limit_mb=1024 \
    -max_len=4096 -dict="$dict" -close_fd_mask=2 -print_final_stats=1 -detect_leaks=1 \
    -artifact_prefix="$work/artifacts/" > "$work/log" 2>&1 || status=$?
  local rate
  rate=$(grep -o 'stat::average_exec_per_sec: *[0-9]*' "$work/log" | grep -o '[0-9]*$' || true)
  local runs
  runs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$work/log" | grep -o '[0-9]*$' || true)
  if [ "$status" -eq 0 ] && ! ls "$work/artifacts/"* > /dev/null 2>&1; then
    echo "fuzz $target: ok (${runs:-?} runs, ${rate:-?}/s)"
    return 0
  fi
  echo "fuzz $target: FAILED (exit $status)"
  grep -E -A40 'ROUND TRIP FAILURE|ERROR: |runtime error|SUMMARY' "$work/log" | head -80 || tail -40 "$work/log"
  mkdir -p "$artifacts/$target"
  cp -R "$work/artifacts/." "$artifacts/$target/" 2> /dev/null || true
  cp "$work/log" "$artifacts/$target/log"
  return 1
}

failed=()
names=()
for target in "${targets[@]}"; do
  if [ ! -x "$build/fuzz/Fuzz.$target" ]; then
    echo "fuzz $target: no such target" >&2
    failed+=("$target")
    continue
  fi
  run_one "$target" > "$scratch/$target.result" 2>&1 &
  names+=("$target")
  while [ "$(jobs -rp | wc -l)" -ge "$parallel" ]; do wait -n || true; done
done
wait || true
# Each run's verdict is its result's first line (a run killed from outside has none).
for target in "${names[@]}"; do
  cat "$scratch/$target.result"
  if ! head -n 1 "$scratch/$target.result" | grep -q "^fuzz $target: ok "; then failed+=("$target"); fi
done

echo "fuzz: $(( $(date +%s) - started )) s in all"
if [ ${#failed[@]} -gt 0 ]; then
  echo "fuzz: failed: ${failed[*]} (inputs under $artifacts)" >&2
  exit 1
fi
