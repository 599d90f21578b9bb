#!/usr/bin/env python3
"""Runs clang-tidy over the given sources in parallel, skipping each source whose last run was
clean and whose inputs are unchanged since.

A source's key hashes the clang-tidy version, the check set (.clang-tidy), its compile command
(with the tree's and the build folder's paths made relative, so a clone elsewhere shares the
cache) and the contents of every file its object depends on (as ninja recorded them when it
built the object), so a changed header re-checks every source that includes it. Only clean runs
are remembered: a finding is reported again on every run. A source whose object was not built
is always checked.

usage: tidy-cached.py <build dir> <jobs> <source>...
  TIDY_CACHE_DIR  where the clean keys are kept (~/.cache/game-tidy)
"""

import concurrent.futures
import hashlib
import json
import os
import shlex
import subprocess
import sys


def read(path):
    with open(path, "rb") as f:
        return f.read()


def object_of(entry):
    args = entry.get("arguments") or shlex.split(entry["command"])
    return args[args.index("-o") + 1] if "-o" in args else None


def all_dependencies(build_dir):
    """Every built object's inputs, as ninja recorded them from the compiler (ninja folds the
    .d files into its own log and deletes them)."""
    run = subprocess.run(["ninja", "-C", build_dir, "-t", "deps"], capture_output=True, text=True)
    deps, current = {}, None
    for line in run.stdout.splitlines():
        if not line.strip():
            current = None
        elif not line.startswith(" "):
            target, _, state = line.partition(": ")
            current = deps.setdefault(target, []) if "(VALID)" in state else None
        elif current is not None:
            current.append(os.path.normpath(os.path.join(build_dir, line.strip())))
    return deps


def key_of(common, root, build_dir, deps, entry):
    deps = deps.get(object_of(entry))
    if not deps:
        return None
    h = hashlib.sha256(common)
    command = entry.get("command") or " ".join(entry["arguments"])
    command = command.replace(os.path.abspath(build_dir), "<build>").replace(root, "<root>")
    h.update(command.encode())
    for dep in sorted(set(deps)):
        try:
            h.update(dep.replace(root, "<root>").encode())
            h.update(hashlib.sha256(read(dep)).digest())
        except OSError:
            return None
    return h.hexdigest()


def main():
    build_dir, jobs, sources = sys.argv[1], int(sys.argv[2]), sys.argv[3:]
    root = os.path.abspath(os.path.join(os.path.dirname(__file__), ".."))
    tidy = os.environ.get("CLANG_TIDY", "clang-tidy")
    cache = os.environ.get("TIDY_CACHE_DIR", os.path.expanduser("~/.cache/game-tidy"))
    os.makedirs(cache, exist_ok=True)

    entries = {}
    for entry in json.loads(read(os.path.join(build_dir, "compile_commands.json"))):
        path = os.path.normpath(os.path.join(entry["directory"], entry["file"]))
        entries.setdefault(path, entry)

    deps = all_dependencies(build_dir)
    version = subprocess.run([tidy, "--version"], capture_output=True, check=True).stdout
    common = version + read(os.path.join(root, ".clang-tidy"))

    def check(source):
        path = os.path.abspath(source)
        entry = entries.get(path)
        if entry is None:
            return source, False, f"{source}: no compile command in {build_dir}\n"
        key = key_of(common, root, build_dir, deps, entry)
        stamp = os.path.join(cache, key[:2], key) if key else None
        if stamp and os.path.exists(stamp):
            return source, None, ""
        run = subprocess.run([tidy, "-p", build_dir, "--quiet", path], capture_output=True, text=True)
        clean = run.returncode == 0
        if clean and stamp:
            os.makedirs(os.path.dirname(stamp), exist_ok=True)
            open(stamp, "w").close()
        return source, clean, "" if clean else run.stdout + run.stderr

    checked = skipped = 0
    failed = []
    with concurrent.futures.ThreadPoolExecutor(max_workers=jobs) as pool:
        for source, clean, output in pool.map(check, sources):
            if clean is None:
                skipped += 1
                continue
            checked += 1
            if not clean:
                failed.append(source)
                sys.stdout.write(output)
    print(f"clang-tidy: {checked} checked, {skipped} unchanged since a clean run, {len(failed)} with findings")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
