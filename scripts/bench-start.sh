#!/usr/bin/env bash
# Measures the program's start-up to the options screen from inside (ORVANEL_START_LOG=1)
# under Xvfb, against a bare Qt window of the same size built the same way
# (tests/bench/start), and prints the medians of alternating runs with the peak memory.
# Not part of test.sh.
#
#   START_BUILD_DIR   Release build folder of the program (default build/bench-start)
#   START_RUNS        runs of each (default 10, at least 10)
#   START_BASELINE    Release build folder of another checkout of the program (an
#                     older commit), run in turn with the others and compared run by run
set -euo pipefail
cd "$(dirname "$0")/.."

build=${START_BUILD_DIR:-build/bench-start}
runs=${START_RUNS:-10}
[ "$runs" -ge 10 ] || runs=10

if [ -f "$build/CMakeCache.txt" ]; then
  cmake -S . -B "$build" >/dev/null
else
  cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DORVANEL_TESTS=OFF -DORVANEL_BENCH=OFF \
    >/dev/null
fi
cmake --build "$build" -j 2 --target orvanel >/dev/null
type=$(sed -n 's/^CMAKE_BUILD_TYPE:[A-Z]*=//p' "$build/CMakeCache.txt")
cmake -S tests/bench/start -B "$build/bare-window" -DCMAKE_BUILD_TYPE="${type:-Release}" >/dev/null
cmake --build "$build/bare-window" -j 2 >/dev/null

display=":$(( 90 + RANDOM % 100 ))"
Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill "$xvfb" 2>/dev/null || true' EXIT
for _ in $(seq 50); do
  DISPLAY=$display xdpyinfo >/dev/null 2>&1 && break
  sleep 0.1
done

baseline=()
[ -z "${START_BASELINE:-}" ] || baseline=(--baseline "$START_BASELINE/bin/orvanel")
python3 scripts/bench_start.py --program "$build/bin/orvanel" \
  --bare "$build/bare-window/bare_window" --display "$display" --runs "$runs" "${baseline[@]}"
