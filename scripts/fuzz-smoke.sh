#!/usr/bin/env bash
# Builds the libFuzzer targets of tests/fuzz with clang and runs each briefly from its seed
# corpus (tests/fuzz/corpus/NAME without the _fuzz suffix), about FUZZ_SECONDS (default 30)
# in all. Exit status 1 when a target finds a crash; its input is kept in build/fuzz/artifacts.
set -euo pipefail
cd "$(dirname "$0")/.."

source scripts/fuzz-build.sh
total=${FUZZ_SECONDS:-30}
orvanel_build_fuzzers

mapfile -t targets < <(orvanel_fuzz_targets)
[ "${#targets[@]}" -gt 0 ] || { echo "fuzz-smoke: no fuzz targets"; exit 0; }

# Every seed replayed once first (the `fuzz` tests), then each target explores a while.
ctest --test-dir "$build" -L fuzz --output-on-failure -j "$(nproc)"
each=$(( total / ${#targets[@]} ))
[ "$each" -ge 3 ] || each=3

artifacts="$build/artifacts"
mkdir -p "$artifacts"
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
status=0
for t in "${targets[@]}"; do
  seeds="tests/fuzz/corpus/${t%_fuzz}"
  work=$(mktemp -d)
  dirs=("$work")
  [ -d "$seeds" ] && dirs+=("$seeds")
  echo "fuzz-smoke: $t for ${each}s"
  if ! "$build/bin/$t" -max_total_time="$each" -rss_limit_mb=2048 -timeout=10 \
      -artifact_prefix="$artifacts/$t-" -print_final_stats=1 "${dirs[@]}" >"$build/$t.log" 2>&1; then
    echo "fuzz-smoke: $t FAILED; see $build/$t.log and $artifacts/" >&2
    tail -n 40 "$build/$t.log" >&2
    status=1
  else
    grep -E '^stat::number_of_executed_units|^Done' "$build/$t.log" | tr '\n' ' '
    echo
  fi
  rm -rf "$work"
done
exit "$status"
