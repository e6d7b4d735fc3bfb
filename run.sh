#!/usr/bin/env bash
# Builds Orvanel in Release and runs it. Installs missing Debian packages first.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/deps.sh
orvanel_install_deps || exit 1

build=build/release
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DORVANEL_TESTS=OFF -DORVANEL_BENCH=OFF
cmake --build "$build" -j "$(nproc)"

# The program keeps its results store in the folder it is started from: the caller's.
root="$PWD"
program="$root/$build/bin/orvanel"
cd "${OLDPWD:-$PWD}"

if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
  exec "$program"
fi

# No display: a virtual one, a look at the options screen, and the program closed again.
shot="$root/build/orvanel.png"
number=90
while [ -e "/tmp/.X$number-lock" ]; do number=$((number + 1)); done
display=":$number"
Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill "$xvfb" 2>/dev/null' EXIT
for _ in $(seq 50); do xdpyinfo -display "$display" >/dev/null 2>&1 && break; sleep 0.2; done
DISPLAY="$display" "$program" &
orvanel=$!
window=""
for _ in $(seq 100); do
  window=$(xwininfo -display "$display" -root -tree 2>/dev/null | awk '/ 452x426\+/ {print $1; exit}')
  [ -n "$window" ] && break
  sleep 0.2
done
sleep 1  # the start checks run just after the window appears
if [ -n "$window" ]; then
  import -display "$display" -window "$window" "$shot"
else
  import -display "$display" -window root "$shot"
fi
kill "$orvanel" 2>/dev/null || true
wait "$orvanel" 2>/dev/null || true
echo "No display here: started orvanel on the virtual display $display, saved the options screen to $shot, and closed it."
