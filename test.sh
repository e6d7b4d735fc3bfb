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
