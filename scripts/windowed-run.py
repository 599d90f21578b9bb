#!/usr/bin/env python3
"""Plays levels with the autoplay in one windowed game process under a private Xvfb and
summarises its frame log: resident memory at the end of each level, the peak, the memory
while the first level plays split by mapping (the software GL driver's pages apart), and
the longest frames with the state around each.

    scripts/windowed-run.py --game build/release/Apps/Game/Game --levels 10 --out /tmp/run
"""
import argparse
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

DRIVER = re.compile(r"libLLVM|swrast|_dri\.so|libgallium|libGLX_mesa|libglapi")


def start_xvfb():
    for display in range(90, 140):
        if os.path.exists(f"/tmp/.X11-unix/X{display}") or os.path.exists(f"/tmp/.X{display}-lock"):
            continue
        proc = subprocess.Popen(["Xvfb", f":{display}", "-screen", "0", "720x1280x24", "-nolisten", "tcp"],
                                stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        for _ in range(50):
            if os.path.exists(f"/tmp/.X11-unix/X{display}"):
                return proc, f":{display}"
            if proc.poll() is not None:
                break
            time.sleep(0.1)
        if proc.poll() is None:
            proc.terminate()
            proc.wait()
    sys.exit("no free display for Xvfb")


def smaps_split(pid):
    """Resident KiB per group of mappings: the GL driver's files, other files, heap and anonymous."""
    groups = {"driver": 0, "other files": 0, "heap": 0, "anonymous": 0, "stack and vdso": 0}
    driver_files = {}
    name = None
    with open(f"/proc/{pid}/smaps") as smaps:
        for line in smaps:
            head = line.split()
            if re.match(r"^[0-9a-f]+-[0-9a-f]+ ", line):
                name = head[5] if len(head) > 5 else ""
            elif head[0] == "Rss:":
                kib = int(head[1])
                if DRIVER.search(name):
                    groups["driver"] += kib
                    base = os.path.basename(name)
                    driver_files[base] = driver_files.get(base, 0) + kib
                elif name == "[heap]":
                    groups["heap"] += kib
                elif name == "":
                    groups["anonymous"] += kib
                elif name.startswith("["):
                    groups["stack and vdso"] += kib
                else:
                    groups["other files"] += kib
    return groups, driver_files


def read_log(path):
    rows = []
    with open(path) as log:
        header = log.readline().split()
        for line in log:
            parts = line.split()
            if len(parts) < 6:
                continue
            row = dict(zip(header, parts))
            rows.append({"frame": int(row["frame"]), "start": float(row["start_s"]), "ms": float(row["ms"]),
                         "rss": int(row["rss_kib"]), "state": row["state"], "played": int(row["played"]),
                         "cpu": float(row["cpu_ms"]) if "cpu_ms" in row else None})
    return rows


def read_game_log(path, clock_offset):
    """(monotonic seconds, message) of each timestamped line the game printed."""
    lines = []
    stamp = re.compile(r"^\[(\d\d):(\d\d):(\d\d\.\d+)\] (.*)")
    today = time.localtime()
    midnight = time.mktime((today.tm_year, today.tm_mon, today.tm_mday, 0, 0, 0, 0, 0, -1))
    with open(path, errors="replace") as log:
        for line in log:
            found = stamp.match(line)
            if found:
                day = int(found[1]) * 3600 + int(found[2]) * 60 + float(found[3])
                lines.append((midnight + day - clock_offset, found[4].strip()))
    return lines


def mib(kib):
    return f"{kib / 1024:.1f}"


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--game", required=True)
    parser.add_argument("--levels", type=int, default=10)
    parser.add_argument("--out", required=True)
    parser.add_argument("--top", type=int, default=10)
    parser.add_argument("--level-one-frames", type=int, default=300,
                        help="frames into the first level at which its memory is split")
    args = parser.parse_args()

    os.makedirs(args.out, exist_ok=True)
    log_path = os.path.join(args.out, "frames.log")
    data_home = tempfile.mkdtemp(prefix="windowed-run-")
    xvfb, display = start_xvfb()
    env = dict(os.environ, DISPLAY=display, XDG_DATA_HOME=data_home)
    split = None
    try:
        with open(os.path.join(args.out, "game.out"), "w") as out:
            game = subprocess.Popen([args.game, "--autoplay", "--levels", str(args.levels), "--frame-log", log_path],
                                    env=env, stdout=out, stderr=subprocess.STDOUT)
            # The frame log's clock is the system's monotonic one; the game's log lines carry the
            # time of day, so this offset places each line in its frame.
            clock_offset = time.time() - time.monotonic()
            while game.poll() is None:
                time.sleep(0.2)
                if split is not None or not os.path.exists(log_path):
                    continue
                rows = read_log(log_path)
                in_level = [r for r in rows if r["state"] == "CoreState" and r["played"] == 0]
                if len(in_level) >= args.level_one_frames:
                    try:
                        split = (in_level[-1]["rss"], *smaps_split(game.pid))
                    except OSError:
                        split = None
            code = game.returncode
    finally:
        xvfb.terminate()
        xvfb.wait()
        shutil.rmtree(data_home, ignore_errors=True)

    rows = read_log(log_path)
    print(f"exit code {code}, {len(rows)} frames")
    print("\n| level | RSS at its end (MiB) | left behind (MiB) |\n|---|---|---|")
    previous = None
    for level in range(1, args.levels + 1):
        ends = [r for r in rows if r["played"] == level]
        if not ends:
            break
        rss = ends[0]["rss"]
        behind = "" if previous is None else f"{(rss - previous) / 1024:+.1f}"
        print(f"| {level} | {mib(rss)} | {behind} |")
        previous = rss
    peak = max(rows, key=lambda r: r["rss"])
    first = [r for r in rows if r["state"] == "CoreState" and r["played"] == 0]
    print(f"\npeak {mib(peak['rss'])} MiB at frame {peak['frame']} ({peak['state']}, {peak['played']} played)")
    if first:
        print(f"level 1: {mib(first[0]['rss'])} MiB on entry, {mib(max(r['rss'] for r in first))} at most")
    if split:
        rss, groups, files = split
        print(f"\nlevel 1 split from smaps ({mib(rss)} MiB in the log at that frame):")
        for key, kib in groups.items():
            print(f"  {key}: {mib(kib)} MiB")
        for base, kib in sorted(files.items(), key=lambda item: -item[1]):
            print(f"    {base}: {mib(kib)} MiB")

    print(f"\n| wall ms | main-thread CPU ms | frame | state before → this → after | levels played |\n|---|---|---|---|---|")
    longest = sorted(rows, key=lambda r: -r["ms"])[: args.top]
    for r in longest:
        i = r["frame"]
        before = rows[i - 1]["state"] if i > 0 else "-"
        after = rows[i + 1]["state"] if i + 1 < len(rows) else "-"
        cpu = "" if r["cpu"] is None else f"{r['cpu']:.1f}"
        print(f"| {r['ms']:.1f} | {cpu} | {i} | {before} → {r['state']} → {after} | {r['played']} |")
    lines = read_game_log(os.path.join(args.out, "game.out"), clock_offset)
    print("\nwhat the game logged during each of the longest frames:")
    for r in longest:
        during = [text for at, text in lines if r["start"] - 0.002 <= at <= r["start"] + r["ms"] / 1000 + 0.002]
        print(f"  frame {r['frame']} ({r['ms']:.1f} ms):")
        for text in during[:12]:
            print(f"    {text[:150]}")
    walls = sorted(r["ms"] for r in rows)
    print(f"\nmedian frame {walls[len(walls) // 2]:.1f} ms wall; frames over 33 ms: {sum(1 for w in walls if w > 33)}")
    return code


if __name__ == "__main__":
    sys.exit(main())
