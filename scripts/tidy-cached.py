#!/usr/bin/env python3
"""Runs clang-tidy over the given sources in parallel, a few sources of one folder at a time,
skipping each group whose last run was clean and whose inputs are unchanged since.

Most of clang-tidy's time goes to the headers a source includes, which the sources of a folder
share: so the sources of one folder with the same compile flags are checked together, as one
translation unit that includes them in turn (up to GROUP_SIZE of them). A finding is reported
where it is, in the source or header; the includes of that unit itself are not findings. When a
group does not compile as one unit (two sources define the same internal name), its sources are
checked one by one instead.

A group's key hashes the clang-tidy version, the check set (.clang-tidy), and for each source
its compile command (with the tree's and the build folder's paths made relative, so a clone
elsewhere shares the cache) and the contents of every file its object depends on (as ninja
recorded them when it built the object), so a changed header re-checks every group that
includes it. Only clean runs are remembered: a finding is reported again on every run. A group
with a source whose object was not built is always checked.

usage: tidy-cached.py <build dir> <jobs> <source>...
  TIDY_CACHE_DIR  where the clean keys are kept (~/.cache/game-tidy)
"""

import concurrent.futures
import hashlib
import json
import os
import re
import shlex
import subprocess
import shutil
import sys

GROUP_SIZE = 16

# "path:line:col: error: text [check]" starts a diagnostic; the lines after it belong to it.
DIAGNOSTIC = re.compile(r"^(?P<path>[^ :][^:]*):\d+:\d+: (?P<level>error|warning): ")


def read(path):
    with open(path, "rb") as f:
        return f.read()


def arguments(entry):
    return entry.get("arguments") or shlex.split(entry["command"])


def object_of(entry):
    args = arguments(entry)
    return args[args.index("-o") + 1] if "-o" in args else None


def flags_of(entry, path):
    """The compile command without its source and object: sources with equal flags can be
    checked as one unit."""
    args = arguments(entry)
    kept, skip = [], False
    for arg in args:
        if skip:
            skip = False
            continue
        if arg == "-o":
            skip = True
            continue
        if arg in ("-c", entry["file"], path):
            continue
        kept.append(arg)
    return tuple(kept)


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


def key_of(common, root, build_dir, deps, entries, sources):
    h = hashlib.sha256(common)
    for path in sources:
        entry = entries[path]
        inputs = deps.get(object_of(entry))
        if not inputs:
            return None
        command = entry.get("command") or " ".join(entry["arguments"])
        command = command.replace(os.path.abspath(build_dir), "<build>").replace(root, "<root>")
        h.update(command.encode())
        for dep in sorted(set(inputs)):
            try:
                h.update(dep.replace(root, "<root>").encode())
                h.update(hashlib.sha256(read(dep)).digest())
            except OSError:
                return None
    return h.hexdigest()


def findings(output, unit):
    """The diagnostics of clang-tidy's output, without those on the unit's own includes; and
    whether one is a compile error."""
    blocks, current = [], None
    for line in output.splitlines(keepends=True):
        match = DIAGNOSTIC.match(line)
        if match:
            current = None
            if os.path.abspath(match.group("path")) != unit:
                current = [line]
                blocks.append(current)
        elif current is not None and not re.match(r"^\d+ (warnings?|errors?) generated", line):
            current.append(line)
    text = "".join("".join(b) for b in blocks)
    return text, "clang-diagnostic-error" in text or "fatal error:" in text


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

    missing = [s for s in sources if os.path.abspath(s) not in entries]
    folders = {}
    for source in sources:
        path = os.path.abspath(source)
        if path in entries:
            key = (os.path.dirname(path), flags_of(entries[path], path))
            folders.setdefault(key, []).append(path)
    groups = []
    for paths in folders.values():
        paths.sort()
        groups += [paths[i:i + GROUP_SIZE] for i in range(0, len(paths), GROUP_SIZE)]

    # Inside the tree, so that clang-tidy finds .clang-tidy above the units as above the sources.
    units = os.path.abspath(os.path.join(build_dir, "tidy-units"))
    shutil.rmtree(units, ignore_errors=True)
    os.makedirs(units)
    database = []
    for n, group in enumerate(groups):
        if len(group) == 1:
            continue
        unit = os.path.join(units, f"unit{n}.cpp")
        with open(unit, "w") as f:
            f.writelines(f'#include "{path}"\n' for path in group)
        entry = entries[group[0]]
        args = list(flags_of(entry, group[0])) + ["-c", unit, "-o", unit + ".o"]
        database.append({"directory": entry["directory"], "file": unit, "command": shlex.join(args)})
    with open(os.path.join(units, "compile_commands.json"), "w") as f:
        json.dump(database, f)

    def one(path):
        run = subprocess.run([tidy, "-p", build_dir, "--quiet", path], capture_output=True, text=True)
        return run.returncode == 0, "" if run.returncode == 0 else run.stdout + run.stderr

    def check(n, group):
        key = key_of(common, root, build_dir, deps, entries, group)
        stamp = os.path.join(cache, key[:2], key) if key else None
        if stamp and os.path.exists(stamp):
            return n, group, None, ""
        clean, output = True, ""
        if len(group) == 1:
            clean, output = one(group[0])
        else:
            unit = os.path.join(units, f"unit{n}.cpp")
            run = subprocess.run([tidy, "-p", units, "--quiet", unit], capture_output=True, text=True)
            text, broken = findings(run.stdout + run.stderr, unit)
            if broken or (run.returncode != 0 and not text and "error" in run.stderr):
                for path in group:
                    ok, out = one(path)
                    clean, output = clean and ok, output + out
            else:
                clean, output = not text, text
        if clean and stamp:
            os.makedirs(os.path.dirname(stamp), exist_ok=True)
            open(stamp, "w").close()
        return n, group, clean, output

    checked = skipped = 0
    failed = list(missing)
    for source in missing:
        sys.stdout.write(f"{source}: no compile command in {build_dir}\n")
    with concurrent.futures.ThreadPoolExecutor(max_workers=jobs) as pool:
        # The largest groups first, so that no long one starts last.
        order = sorted(range(len(groups)), key=lambda n: -len(groups[n]))
        for n, group, clean, output in pool.map(lambda n: check(n, groups[n]), order):
            if clean is None:
                skipped += len(group)
                continue
            checked += len(group)
            if not clean:
                failed += [os.path.relpath(p, root) for p in group]
                sys.stdout.write(output)
    print(f"clang-tidy: {checked} checked, {skipped} unchanged since a clean run, "
          f"{len(failed)} in groups with findings")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
