#!/usr/bin/env python3
"""The measuring half of bench-start.sh: starts the program (with ORVANEL_START_LOG=1) and
the bare window in turn on one X server, reads each one's start log from stderr and prints
the medians: every start step of the program, the time from launch to the screen with its
texts (and to the bare window's first paint), and the peak memory."""

import argparse
import os
import re
import select
import signal
import statistics
import subprocess
import sys
import tempfile
import time

STEP = re.compile(r"^(?:orvanel|bare): start: (.*) ([0-9.]+) ms, at ([0-9.]+) ms$")
FIRST_PAINT = re.compile(r"^bare: start: first paint, at ([0-9.]+) ms$")
PEAK = re.compile(r"^(?:orvanel|bare): start: peak memory (-?[0-9]+) KiB$")
BEFORE_MAIN = re.compile(r"^orvanel: start: before main (-?[0-9]+) ms")


def run_once(command, env, cwd, timeout):
    """Starts command; returns (steps, at, launch-to-end ms, peak KiB, before-main ms)."""
    launched = time.monotonic()
    # Unbuffered, so that select() sees every line that is not read yet.
    proc = subprocess.Popen(command, env=env, cwd=cwd, stdout=subprocess.DEVNULL,
                            stderr=subprocess.PIPE, bufsize=0)
    steps, at, peak, before = [], None, None, None
    lines = []
    deadline = launched + timeout
    ended = None
    while time.monotonic() < deadline:
        ready, _, _ = select.select([proc.stderr], [], [], max(0.0, deadline - time.monotonic()))
        if not ready:
            break
        line = proc.stderr.readline()
        if not line:
            break
        line = line.decode(errors="replace").rstrip("\n")
        lines.append(line)
        if m := STEP.match(line):
            steps.append((m.group(1), float(m.group(2))))
            at = float(m.group(3))
        elif m := FIRST_PAINT.match(line):
            at = float(m.group(1))
        elif m := BEFORE_MAIN.match(line):
            before = float(m.group(1))
        elif m := PEAK.match(line):
            ended = (time.monotonic() - launched) * 1000.0
            peak = int(m.group(1))
            break
    if ended is None or "orvanel" in command[0]:
        # The program stays up; the bare window quits by itself (a zombie takes the signal
        # harmlessly until it is reaped here).
        try:
            os.kill(proc.pid, signal.SIGTERM)
        except ProcessLookupError:
            pass
    _, _, usage = os.wait4(proc.pid, 0)
    proc.returncode = 0
    proc.stderr.close()
    if ended is None:
        sys.exit(f"bench-start: {command[0]} gave no complete start log:\n" + "\n".join(lines))
    return steps, at, ended, max(peak, usage.ru_maxrss), before


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--program", required=True)
    parser.add_argument("--bare", required=True)
    parser.add_argument("--display", required=True)
    parser.add_argument("--runs", type=int, default=10)
    # Another build of the program (an older commit's), run in turn with the others, to
    # say how a change moved the start-up.
    parser.add_argument("--baseline")
    args = parser.parse_args()
    env = dict(os.environ, DISPLAY=args.display, QT_QPA_PLATFORM="xcb", ORVANEL_START_LOG="1")
    env.pop("ORVANEL_QUIT_AFTER_START", None)

    programs = {"orvanel": [os.path.abspath(args.program)], "bare": [os.path.abspath(args.bare)]}
    if args.baseline:
        programs["baseline"] = [os.path.abspath(args.baseline)]
    results = {name: [] for name in programs}
    with tempfile.TemporaryDirectory() as folder:
        # The program keeps its results store in the current folder: every run starts in
        # the same empty one.
        # The first start warms the caches.
        for name in programs:
            if name != "bare":
                run_once(programs[name], env, folder, 60)
        for r in range(args.runs):
            names = list(programs) if r % 2 == 0 else list(reversed(programs))
            for name in names:
                results[name].append(run_once(programs[name], env, folder, 60))

    median = statistics.median
    print(f"start-up under Xvfb, median of {args.runs} alternating runs (ms)")
    print()
    builds = ["orvanel", "baseline"] if args.baseline else ["orvanel"]
    print(f"{'orvanel step':<44}" + "".join(f" {name:>9}" for name in builds))

    def step(build, name):
        values = [ms for r in results[build] for label, ms in r[0] if label == name]
        return f" {median(values):>9.1f}" if values else f" {'-':>9}"

    before = [r[4] for r in results["orvanel"] if r[4] is not None and r[4] >= 0]
    if before:
        print(f"{'before main (10 ms clock ticks)':<44} {median(before):>9.0f}")
    order = [name for name, _ in results["orvanel"][0][0]]
    for name in order:
        print(f"{name:<44}" + "".join(step(build, name) for build in builds))
    print()
    print(f"{'':<10} {'main to screen':>15} {'launch to screen':>17} {'peak RSS KiB':>13}")
    for name in programs:
        rows = results[name]
        print(f"{name:<10} {median([r[1] for r in rows]):>15.1f} "
              f"{median([r[2] for r in rows]):>17.1f} {median([r[3] for r in rows]):>13.0f}")
    print()
    print("screen: orvanel's first paint with its texts; bare: its first paint")
    if args.baseline:
        # Each run's figure over the baseline's in the same round, then the median.
        print()
        for k, what in ((1, "main to screen"), (2, "launch to screen"), (3, "peak RSS")):
            ratios = [a[k] / b[k] for a, b in zip(results["orvanel"], results["baseline"]) if b[k]]
            print(f"orvanel / baseline, {what}, median of paired runs: {median(ratios):.3f}")


if __name__ == "__main__":
    main()
