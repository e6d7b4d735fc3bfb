#!/usr/bin/env bash
# Measures the results file's codec (orvanel-tool compress / decompress) on three 12 MiB
# corpora made from this machine's files (text, binaries, a mix of both) against two other
# -lh5- decoders, 7-Zip (7zz) and lhasa (lha), which read our stream wrapped in an .lzh
# archive. Prints CPU time (user + sys) figures, the median of alternating runs, and checks
# that every output equals its original. Not part of test.sh.
#
#   CODEC_BUILD_DIR   Release build folder of orvanel-tool (default build/bench-codec)
#   CODEC_WORK_DIR    corpora and outputs (default $CODEC_BUILD_DIR/codec-data); corpora
#                     made once are kept, so later runs measure the same bytes
#   CODEC_RUNS        runs per program and corpus (default 5, at least 5)
#   CODEC_BASELINE    another orvanel-tool to compare with (e.g. a copy of an older build):
#                     its figures are measured in the same rounds and its compressed output
#                     must equal ours byte for byte
set -euo pipefail
cd "$(dirname "$0")/.."

build=${CODEC_BUILD_DIR:-build/bench-codec}
work=${CODEC_WORK_DIR:-$build/codec-data}
runs=${CODEC_RUNS:-5}
[ "$runs" -ge 5 ] || runs=5

source scripts/deps.sh
mapfile -t missing < <(orvanel_missing_packages 7zip lhasa)
command -v python3 >/dev/null || missing+=(python3)
if [ "${#missing[@]}" -gt 0 ]; then
  echo "bench-codec: installing ${missing[*]}"
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  $sudo apt-get -o DPkg::Lock::Timeout=300 update >/dev/null
  DEBIAN_FRONTEND=noninteractive $sudo apt-get -o DPkg::Lock::Timeout=300 install -y \
    --no-install-recommends "${missing[@]}" >/dev/null
fi

# A folder configured before keeps its options (it must be a Release build).
if [ -f "$build/CMakeCache.txt" ]; then
  cmake -S . -B "$build" >/dev/null
else
  cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DORVANEL_TESTS=OFF -DORVANEL_BENCH=OFF \
    >/dev/null
fi
cmake --build "$build" -j 2 --target orvanel-tool >/dev/null

args=(--tool "$build/bin/orvanel-tool" --work "$work" --runs "$runs")
[ -z "${CODEC_BASELINE:-}" ] || args+=(--baseline "$CODEC_BASELINE")
python3 scripts/bench_codec.py "${args[@]}"
