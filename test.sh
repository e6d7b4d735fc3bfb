#!/usr/bin/env bash
# Builds Orvanel in Debug with AddressSanitizer and UndefinedBehaviorSanitizer and runs
# every test. Installs missing Debian packages first. Exit status 0 only when all pass.
#
#   ./test.sh         everything, as CI runs it
#   ./test.sh fast    only the tests of the libraries without Qt (ctest label `fast`),
#                     built and run in the same build folder: the quick answer after a
#                     change in the rules, the players, the solver, storage or the lobby
set -euo pipefail
cd "$(dirname "$0")"
mode=${1:-all}
case "$mode" in
  all | fast) ;;
  *)
    echo "usage: ./test.sh [fast]" >&2
    exit 2
    ;;
esac
source scripts/deps.sh
orvanel_install_deps || exit 1

build=build/test
configure() {
  cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DORVANEL_SANITIZE=ON \
    -DORVANEL_TESTS=ON -DORVANEL_BENCH=OFF >/dev/null
}
export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=detect_leaks=0:abort_on_error=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

if [ "$mode" = fast ]; then
  [ -f "$build/build.ninja" ] || configure
  cmake --build "$build" -j "$(nproc)" --target fast_tests
  exec ctest --test-dir "$build" -L fast --output-on-failure -j "$(nproc)"
fi

# The layering and the formatting, before anything is built.
scripts/check-includes.sh
scripts/check-format.sh

configure
cmake --build "$build" -j "$(nproc)"
ctest --test-dir "$build" --output-on-failure -j "$(nproc)"

# The parts without Qt built for Windows and tested under Wine (skipped without Wine).
orvanel_install_cross_deps
scripts/cross-test.sh build/win

# The fuzz targets need clang's libFuzzer: a separate build, each target run briefly.
if [ -x scripts/fuzz-smoke.sh ]; then
  scripts/fuzz-smoke.sh
fi

# The whole program for Windows, played under Wine: only where Qt for Windows has been
# built once (scripts/windows-build.sh, about half an hour); the build of the program
# itself takes a few minutes.
source scripts/windows-qt.sh
if orvanel_qt_ready; then
  scripts/windows-build.sh build/windows
  scripts/windows-checks.sh build/windows
else
  echo "windows: no Qt for Windows in $(orvanel_qt_prefix); scripts/windows-build.sh builds it once (about half an hour), then ./test.sh builds and plays the Windows program under Wine."
fi
