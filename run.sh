#!/usr/bin/env bash
# Builds Orvanel in Release and runs it. Installs missing Debian packages first.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/deps.sh
orvanel_install_deps || exit 1

build=build/release
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DORVANEL_TESTS=OFF -DORVANEL_BENCH=OFF
cmake --build "$build" -j "$(nproc)"

# Until the game window exists, the program's main job is the computer players at work.
"$build/bin/orvanel-tool" help
