#!/usr/bin/env bash
# Builds Orvanel in Release and runs it. Installs missing Debian packages first.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/deps.sh
orvanel_install_deps || exit 1

build=build/release
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DORVANEL_TESTS=OFF -DORVANEL_BENCH=OFF
cmake --build "$build" -j "$(nproc)"

# Until the game window exists, the program's main job is a few whole matches played
# headless by the computer players, checked card by card.
"$build/bin/orvanel-tool" selfplay --matches 5 --seed "$(date +%s)"
