#!/usr/bin/env bash
# Qt for 64-bit Windows, cross-built once from Debian's qt6-base source package with
# Debian's MinGW-w64 (POSIX threads). Sourced by scripts/windows-build.sh.
#
# The host's Qt (the same 6.4.2) lends its moc, rcc and uic through QT_HOST_PATH. Only
# what the program and its tests use is built: Core, Gui, Widgets, Network, Test, the
# windows and offscreen platform plugins and the JPEG image plugin (PNG is inside
# QtGui), with Qt's own copies of zlib, pcre2, libpng, libjpeg, freetype and harfbuzz, so
# nothing depends on libraries outside Qt. Qt is built as DLLs that lie beside the
# program (LGPL: a user can replace them with his own build).
#
# Debian's repack of the source leaves out the Wintab header, so tablet input is off;
# the windows plugin needs OpenGL's headers, so OpenGL stays on. Direct2D (a paint engine
# nobody here uses) is off; QtGui then leaves out its DirectWrite font database, and one
# line of the windows plugin is made to agree (it would ask for that database with
# DirectWrite 3 alone). The plugin uses Windows' GDI font database, Qt 6.4's default.

orvanel_qt_cache() {
  echo "${ORVANEL_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/orvanel}"
}

# The install prefix of the Windows Qt; the build is complete when its marker is there.
orvanel_qt_prefix() {
  echo "$(orvanel_qt_cache)/qt6-mingw"
}

orvanel_qt_ready() {
  [ -f "$(orvanel_qt_prefix)/.complete" ]
}

# Builds Qt for Windows into the cache unless it is there. ROOT is the project folder.
orvanel_build_qt() {
  local root="$1"
  local cache prefix src obj started
  cache="$(orvanel_qt_cache)"
  prefix="$(orvanel_qt_prefix)"
  orvanel_qt_ready && return 0
  src="$cache/src/qt6-base"
  obj="$cache/qt6-mingw-build"
  started=$SECONDS
  mkdir -p "$src"
  . "$root/scripts/debian-source.sh"
  echo "windows-build: fetching Debian's qt6-base source package"
  orvanel_fetch_source qt6-base "$src" || {
    echo "windows-build: the qt6-base sources could not be fetched (see $src/fetch.log)" >&2
    return 1
  }
  if [ ! -f "$src/tree/CMakeLists.txt" ]; then
    rm -rf "$src/tree"
    (cd "$src" && dpkg-source -x qt6-base_*.dsc tree) >"$src/unpack.log" 2>&1 || {
      echo "windows-build: unpacking qt6-base failed (see $src/unpack.log)" >&2
      return 1
    }
    sed -i 's/^#if QT_CONFIG(directwrite3)$/#if QT_CONFIG(directwrite3) \&\& QT_CONFIG(direct2d)/' \
      "$src/tree/src/plugins/platforms/windows/qwindowsintegration.cpp"
  fi
  echo "windows-build: building Qt for Windows into $prefix (about half an hour on two cores; log: $obj/build.log)"
  rm -rf "$obj" "$prefix"
  mkdir -p "$obj"
  local host_cmake
  host_cmake="$(dirname "$(dirname "$(find /usr/lib -path '*/cmake/Qt6HostInfo/Qt6HostInfoConfig.cmake' -print -quit)")")"
  (
    set -e
    cd "$obj"
    cmake -S "$src/tree" -B . -G Ninja \
      -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64-x86_64.cmake" \
      -DORVANEL_MINGW_SHARED_RUNTIME=ON \
      -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" \
      -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR="$host_cmake" \
      -DBUILD_SHARED_LIBS=ON -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF \
      -DQT_BUILD_BENCHMARKS=OFF -DQT_BUILD_MANUAL_TESTS=OFF \
      -DFEATURE_system_zlib=OFF -DFEATURE_system_pcre2=OFF -DFEATURE_system_png=OFF \
      -DFEATURE_system_jpeg=OFF -DFEATURE_system_freetype=OFF -DFEATURE_system_harfbuzz=OFF \
      -DFEATURE_png=ON -DFEATURE_jpeg=ON -DFEATURE_gif=OFF -DFEATURE_ico=OFF \
      -DFEATURE_freetype=ON -DFEATURE_harfbuzz=ON \
      -DFEATURE_sql=OFF -DFEATURE_printsupport=OFF -DFEATURE_dbus=OFF \
      -DFEATURE_concurrent=OFF -DFEATURE_xml=OFF -DFEATURE_openssl=OFF \
      -DFEATURE_vulkan=OFF -DFEATURE_direct2d=OFF -DFEATURE_tabletevent=OFF \
      -DFEATURE_networklistmanager=OFF -DFEATURE_sctp=OFF \
      -DFEATURE_opengl=ON
    nice -n 19 cmake --build . -j "${ORVANEL_JOBS:-$(nproc)}"
    cmake --install .
  ) >"$obj/build.log" 2>&1 || {
    echo "windows-build: building Qt for Windows failed; the end of its log ($obj/build.log):" >&2
    tail -n 20 "$obj/build.log" >&2
    return 1
  }
  touch "$prefix/.complete"
  # The build tree (1.7 GB) is not needed again; its log is kept.
  mv "$obj/build.log" "$cache/qt6-mingw-build.log"
  rm -rf "$obj"
  echo "windows-build: Qt for Windows built in $(((SECONDS - started) / 60)) min, $(du -sh "$prefix" | cut -f1) installed"
}
