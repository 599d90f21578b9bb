#!/usr/bin/env bash
# Fails when a source file differs from .clang-format or clang-tidy reports a finding of the
# check set in .clang-tidy. Needs the compile commands of a configured build (default: ci).
set -euo pipefail
cd "$(dirname "$0")/.."

build_dir=${1:-build/ci}
jobs=${LINT_JOBS:-$(nproc)}

mapfile -t files < <(git ls-files -- '*.h' '*.cpp' | grep -E '^(Engine|Core|Game|Apps|Tools|bench|fuzz)/')

echo "clang-format: ${#files[@]} files"
if ! clang-format --dry-run --Werror "${files[@]}" 2> /tmp/lint-format.$$; then
  grep -E '^[^ ].*: (warning|error):' /tmp/lint-format.$$ | cut -d: -f1 | sort -u | sed 's/^/  not formatted: /'
  rm -f /tmp/lint-format.$$
  echo "clang-format: run clang-format -i on the files above" >&2
  exit 1
fi
rm -f /tmp/lint-format.$$

# Tests and benchmarks are left out of clang-tidy: they double its run time and their
# findings are about gtest macro expansions.
mapfile -t sources < <(printf '%s\n' "${files[@]}" | grep -E '\.cpp$' | grep -vE '/Tests/|^bench/|^fuzz/')
echo "clang-tidy: ${#sources[@]} files, $jobs jobs"
# A source unchanged since a clean run (itself, its headers, its command) is not checked again.
CLANG_TIDY=$(command -v clang-tidy-14 || command -v clang-tidy) \
  python3 scripts/tidy-cached.py "$build_dir" "$jobs" "${sources[@]}" | sed -E 's/\x1b\[[0-9;]*m//g'
status=${PIPESTATUS[0]}
if [ "$status" -ne 0 ]; then
  echo "clang-tidy: findings above" >&2
  exit 1
fi
echo "lint: clean"
