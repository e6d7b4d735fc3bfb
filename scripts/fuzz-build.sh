#!/usr/bin/env bash
# Sourced by fuzz-smoke.sh and fuzz-long.sh: the clang build of the libFuzzer targets
# (every library instrumented too) and the list of targets. Sets `build`.

build=${FUZZ_BUILD_DIR:-build/fuzz}

# Configures and builds the fuzz targets in $build.
orvanel_build_fuzzers() {
  local instrument="-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer"
  cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_CXX_COMPILER=clang++ \
    -DCMAKE_CXX_FLAGS="$instrument" \
    -DORVANEL_FUZZ=ON -DORVANEL_TESTS=OFF -DORVANEL_BENCH=OFF -DORVANEL_SANITIZE=OFF >/dev/null
  cmake --build "$build" -j "$(nproc)" --target fuzzers
}

# The fuzz targets' names, one a line: tests/fuzz/NAME.cpp for each NAME ending in _fuzz.
orvanel_fuzz_targets() {
  find tests/fuzz -maxdepth 1 -name '*_fuzz.cpp' -printf '%f\n' | sed 's/\.cpp$//' | sort
}
