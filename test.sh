#!/usr/bin/env bash
# Builds Orvanel in Debug with AddressSanitizer and UndefinedBehaviorSanitizer and runs
# every test. Installs missing Debian packages first. Exit status 0 only when all pass.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/deps.sh
orvanel_install_deps || exit 1

# The layering and the formatting, before anything is built.
scripts/check-includes.sh
scripts/check-format.sh

build=build/test
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DORVANEL_SANITIZE=ON \
  -DORVANEL_TESTS=ON -DORVANEL_BENCH=OFF
cmake --build "$build" -j "$(nproc)"

export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=detect_leaks=0:abort_on_error=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
ctest --test-dir "$build" --output-on-failure -j "$(nproc)"

# The parts without Qt built for Windows and tested under Wine (skipped without Wine).
orvanel_install_cross_deps
scripts/cross-test.sh build/win

# The fuzz targets need clang's libFuzzer: a separate build, each target run briefly.
if [ -x scripts/fuzz-smoke.sh ]; then
  scripts/fuzz-smoke.sh
fi
