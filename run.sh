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
# A busy machine can take a while to bring the display up: wait for it (up to a minute),
# and say so plainly when it never comes.
ready=""
for _ in $(seq 300); do
  if xdpyinfo -display "$display" >/dev/null 2>&1; then ready=1; break; fi
  kill -0 "$xvfb" 2>/dev/null || break
  sleep 0.2
done
if [ -z "$ready" ]; then
  echo "The virtual display $display (Xvfb) did not start, so orvanel was not started; no picture was saved." >&2
  exit 1
fi
DISPLAY="$display" "$program" &
orvanel=$!

# Ends run.sh when the program has already ended: it never showed its window, or the
# start checks closed it again.
ended_early() {
  local status=0
  wait "$orvanel" || status=$?
  echo "orvanel ended before its options screen could be looked at (exit status $status); no picture was saved." >&2
  exit "$(( status == 0 ? 1 : status ))"
}

window=""
for _ in $(seq 100); do
  kill -0 "$orvanel" 2>/dev/null || ended_early
  window=$(xwininfo -display "$display" -root -tree 2>/dev/null | awk '/ 452x426\+/ {print $1; exit}')
  [ -n "$window" ] && break
  sleep 0.2
done
if [ -z "$window" ]; then
  kill "$orvanel" 2>/dev/null || true
  wait "$orvanel" 2>/dev/null || true
  echo "orvanel showed no options screen within 20 seconds; no picture was saved." >&2
  exit 1
fi
sleep 1  # the start checks run just after the window appears
kill -0 "$orvanel" 2>/dev/null || ended_early
import -display "$display" -window "$window" "$shot"
kill "$orvanel" 2>/dev/null || true
wait "$orvanel" 2>/dev/null || true
echo "No display here: started orvanel on the virtual display $display, saved the options screen to $shot, and closed it."
