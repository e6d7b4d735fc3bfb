#!/usr/bin/env bash
# Builds the Windows program on Debian: Qt for Windows (once, into a cache that outlives
# the build folder), then orvanel.exe, orvanel-tool.exe, the module and the help pages,
# laid out in a folder that runs as it stands, a portable zip and an installer.
#
#   scripts/windows-build.sh [BUILD_FOLDER]      (default build/windows)
#
# Results, in BUILD_FOLDER:
#   Orvanel/                        the program with Qt's DLLs, plugins and the MinGW runtime
#   Orvanel-VERSION-portable.zip    that folder zipped (the results file lands beside the program)
#   Orvanel-Setup-VERSION.exe       the installer (makensis)
#   obj/                            the cross build, with the Qt tests for Windows
#
# The cache (ORVANEL_CACHE, default ~/.cache/orvanel) keeps Qt for Windows (qt6-mingw,
# about half an hour to build on two cores), the libraries built from Debian's sources
# (mingw-deps) and Wine's prefix. ORVANEL_JOBS sets the parallel jobs (default: cores).
set -euo pipefail
cd "$(dirname "$0")/.."
root="$PWD"
build="${1:-build/windows}"
mkdir -p "$build"
build="$(cd "$build" && pwd)"
jobs="${ORVANEL_JOBS:-$(nproc)}"
started=$SECONDS

. "$root/scripts/deps.sh"
. "$root/scripts/windows-qt.sh"
. "$root/scripts/windows-deps.sh"
cache="$(orvanel_qt_cache)"
qt="$(orvanel_qt_prefix)"
deps="$cache/mingw-deps"
triplet=x86_64-w64-mingw32

fail() {
  echo "windows-build: $1" >&2
  exit 1
}

for tool in "$triplet-g++-posix" cmake ninja makensis zip convert; do
  command -v "$tool" >/dev/null 2>&1 ||
    fail "$tool is missing; ./test.sh installs the packages (scripts/deps.sh)"
done

# 1. Qt for Windows and the libraries, once.
orvanel_build_qt "$root" || exit 1
orvanel_build_mingw_deps "$root" "$deps" jpeg || exit 1

# 2. The resource generator for this machine: a cross build can't run its own.
host="$build/host"
echo "windows-build: the resource generator for this machine"
cmake -S "$root" -B "$host" -G Ninja -DCMAKE_BUILD_TYPE=Release -DORVANEL_TESTS=OFF \
  -DORVANEL_BENCH=OFF >"$build/host.log" 2>&1 || fail "configuring $host failed (see $build/host.log)"
nice -n 19 cmake --build "$host" -j "$jobs" --target orvanel-resgen desktop_icons >>"$build/host.log" 2>&1 ||
  fail "building the resource generator failed (see $build/host.log)"
icons="$host/packaging/icons"
icon="$build/orvanel.ico"
convert "$icons/orvanel-16.png" "$icons/orvanel-32.png" "$icons/orvanel-48.png" \
  "$icons/orvanel-64.png" "$icons/orvanel-128.png" "$icons/orvanel-256.png" "$icon"

# 3. The program and its Qt tests for Windows.
obj="$build/obj"
wine="$(orvanel_wine)"
echo "windows-build: the program for Windows (log: $build/program.log)"
PKG_CONFIG_LIBDIR="$deps/lib/pkgconfig" cmake -S "$root" -B "$obj" -G Ninja \
  -DCMAKE_TOOLCHAIN_FILE="$qt/lib/cmake/Qt6/qt.toolchain.cmake" \
  -DQT_CHAINLOAD_TOOLCHAIN_FILE="$root/cmake/mingw-w64-x86_64.cmake" \
  -DORVANEL_MINGW_SHARED_RUNTIME=ON -DORVANEL_MINGW_PREFIX="$deps" \
  -DCMAKE_BUILD_TYPE=Release -DORVANEL_CORE_ONLY=OFF -DORVANEL_TESTS=ON -DORVANEL_BENCH=OFF \
  -DORVANEL_GTEST_SOURCE_DIR=/usr/src/googletest -DORVANEL_TEST_PATH_PREFIX=Z: \
  -DORVANEL_RESGEN="$host/bin/orvanel-resgen" -DORVANEL_WINDOWS_ICON="$icon" \
  ${wine:+-DCMAKE_CROSSCOMPILING_EMULATOR="$wine"} >"$build/program.log" 2>&1 ||
  fail "configuring the Windows build failed (see $build/program.log)"
# The program, the tool, and the tests of the Qt folders (run under Wine by
# scripts/windows-checks.sh).
for targets in "orvanel orvanel-tool orvanel-tool-module resource_module" \
  "module_test widgets_test table_test options_test app_test single_copy_probe"; do
  # shellcheck disable=SC2086
  nice -n 19 cmake --build "$obj" -j "$jobs" --target $targets >>"$build/program.log" 2>&1 || {
    grep -E "error|Error" "$build/program.log" | head -n 20 >&2
    fail "building the Windows program failed (see $build/program.log)"
  }
done

# 4. The folder that runs as it stands: Qt's DLLs beside the program, its plugins in the
# folders Qt looks for beside the executable, the compiler's runtime DLLs.
version=$(sed -n 's/^project(Orvanel VERSION \([0-9.]*\).*/\1/p' "$root/CMakeLists.txt")
dist="$build/Orvanel"
rm -rf "$dist"
mkdir -p "$dist/platforms" "$dist/imageformats" "$dist/styles"
cp "$obj/bin/orvanel.exe" "$obj/bin/orvanel-tool.exe" "$obj/bin/orvanel-tool-module.exe" \
  "$obj/bin/Orvanel11.rcc" "$obj/bin/RusOrva.html" "$obj/bin/EngOrva.html" "$dist/"
for module in Core Gui Widgets Network; do cp "$qt/bin/Qt6$module.dll" "$dist/"; done
cp "$qt/plugins/platforms/qwindows.dll" "$dist/platforms/"
cp "$qt/plugins/imageformats/qjpeg.dll" "$dist/imageformats/"
cp "$qt/plugins/styles/qwindowsvistastyle.dll" "$dist/styles/"
gcc_runtime="$(dirname "$("$triplet-g++-posix" -print-libgcc-file-name)")"
for dll in libstdc++-6.dll libgcc_s_seh-1.dll; do cp "$gcc_runtime/$dll" "$dist/"; done
cp "/usr/$triplet/lib/libwinpthread-1.dll" "$dist/"
"$triplet-strip" --strip-unneeded "$dist"/*.exe "$dist"/*.dll "$dist"/*/*.dll
# Qt is LGPL: its licence and where its source comes from go with it.
qt_src="$cache/src/qt6-base"
cp "$qt_src/tree/LICENSES/LGPL-3.0-only.txt" "$dist/Qt-LGPL-3.0.txt"
cat >"$dist/Qt-NOTICE.txt" <<EOF
Orvanel uses the Qt libraries (Qt6Core, Qt6Gui, Qt6Widgets, Qt6Network and the plugins
in platforms, imageformats and styles), version $(basename "$qt_src"/qt6-base_*.dsc .dsc | sed 's/^qt6-base_//'),
under the GNU Lesser General Public License version 3 (Qt-LGPL-3.0.txt).
They are built from Debian's qt6-base source package of that version (apt-get source
qt6-base from any Debian archive) with MinGW-w64 by Orvanel's scripts/windows-build.sh
(scripts/windows-qt.sh), with one change: in
src/plugins/platforms/windows/qwindowsintegration.cpp the two conditions
"#if QT_CONFIG(directwrite3)" also require QT_CONFIG(direct2d), as Direct2D is left out.
Qt is linked dynamically: you may replace these DLLs with your own build of the same Qt
version.
EOF
echo "windows-build: $dist"

# 5. The portable zip: the folder as it is; the results file is written beside the program.
zipfile="$build/Orvanel-$version-portable.zip"
rm -f "$zipfile"
(cd "$build" && zip -qr9 "$zipfile" Orvanel)
echo "windows-build: $zipfile ($(du -k "$zipfile" | cut -f1) KiB)"

# 6. The installer.
setup="$build/Orvanel-Setup-$version.exe"
rm -f "$setup"
makensis -V2 -DVERSION="$version" -DSOURCE="$dist" -DICON="$icon" -DOUTFILE="$setup" \
  "$root/packaging/windows/orvanel.nsi" >"$build/installer.log" 2>&1 ||
  fail "makensis failed (see $build/installer.log)"
echo "windows-build: $setup ($(du -k "$setup" | cut -f1) KiB)"
echo "windows-build: done in $((SECONDS - started)) s"
