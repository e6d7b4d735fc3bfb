#!/usr/bin/env bash
# Builds the parts of Orvanel without Qt for 64-bit Windows with MinGW-w64 and runs their
# tests under Wine. Without the cross compiler or Wine it says so in one line and ends
# with success: the native tests are the ones every machine must pass.
#
#   scripts/cross-test.sh [BUILD_FOLDER]     (default build/win)
#
# libsodium has no MinGW build in Debian: its Debian source package is fetched once with
# apt-get (from the system's own archives, through a private list; the system's lists
# untouched), built statically for Windows and kept under BUILD_FOLDER/deps.
set -euo pipefail
cd "$(dirname "$0")/.."
root="$PWD"
build="${1:-build/win}"
mkdir -p "$build"
build="$(cd "$build" && pwd)"
triplet=x86_64-w64-mingw32
started=$SECONDS

skip() {
  echo "cross-test: $1; the Windows build and its tests under Wine are skipped."
  exit 0
}

command -v "$triplet-g++-posix" >/dev/null 2>&1 || skip "no MinGW-w64 compiler ($triplet-g++-posix)"
. "$root/scripts/deps.sh"
wine="$(orvanel_wine)"
[ -n "$wine" ] || skip "Wine is missing (package wine64)"
[ -f /usr/src/googletest/CMakeLists.txt ] || skip "no GoogleTest sources in /usr/src/googletest"

# libsodium for Windows, once (scripts/windows-deps.sh).
deps="$build/deps"
. "$root/scripts/windows-deps.sh"
if ! orvanel_build_mingw_deps "$root" "$deps" >"$build/deps.log"; then
  # Fetching needs the archives; without them the Windows tests are skipped.
  grep -q "could not be fetched" "$build/deps.log" && skip "the libsodium sources could not be fetched"
  tail -n 1 "$build/deps.log" >&2
  exit 1
fi

# Wine keeps its prefix in the build folder; its messages are silenced.
export WINEPREFIX="$build/wine-prefix"
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml="
if [ ! -f "$WINEPREFIX/system.reg" ]; then
  "$wine" wineboot --init </dev/null >/dev/null 2>&1 || skip "Wine could not set up its prefix"
fi

PKG_CONFIG_LIBDIR="$deps/lib/pkgconfig" cmake -S "$root" -B "$build" -G Ninja \
  -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64-x86_64.cmake" \
  -DCMAKE_BUILD_TYPE=Release -DORVANEL_CORE_ONLY=ON -DORVANEL_TESTS=ON -DORVANEL_BENCH=OFF \
  -DORVANEL_GTEST_SOURCE_DIR=/usr/src/googletest -DORVANEL_MINGW_PREFIX="$deps" \
  -DCMAKE_CROSSCOMPILING_EMULATOR="$wine" >/dev/null
cmake --build "$build" -j "$(nproc)"

# Wine's server and its services stay up between the test programs, so each starts
# quickly. The services are started here, with no output to hold: started by a test they
# would keep its output pipe open, and CTest would wait for them.
wineserver="$(dirname "$wine")/wineserver"
[ -x "$wineserver" ] || wineserver=wineserver
"$wineserver" -p 2>/dev/null || true
trap '"$wineserver" -k 2>/dev/null || true' EXIT
"$wine" wineboot </dev/null >/dev/null 2>&1 || true
find "$build/tests" -name gtest-reports -type d -prune -exec rm -rf {} +
status=0
ctest --test-dir "$build" --output-on-failure -j "$(nproc)" --timeout 900 || status=$?

# The count of GoogleTest cases the programs ran, from their XML reports.
summary=$(python3 - "$build/tests" <<'EOF' 2>/dev/null || true
import pathlib, sys, xml.etree.ElementTree as ET
ran = failed = skipped = 0
for report in pathlib.Path(sys.argv[1]).glob("**/gtest-reports/*.xml"):
    root = ET.parse(report).getroot()
    ran += int(root.get("tests", 0)) - int(root.get("disabled", 0))
    failed += int(root.get("failures", 0)) + int(root.get("errors", 0))
    skipped += int(root.get("skipped", 0))
print(f"{ran - failed - skipped} of {ran} tests passed, {failed} failed, {skipped} skipped")
EOF
)
echo "cross-test: Windows build tested under Wine in $((SECONDS - started)) s: ${summary:-see above}."
exit "$status"
