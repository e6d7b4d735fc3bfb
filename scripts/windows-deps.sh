#!/usr/bin/env bash
# Libraries for the Windows build that Debian has no MinGW build of, made from their
# Debian source packages: libsodium (password hashes) and libjpeg-turbo (the player
# portraits). Both are built static, so the executables carry them. Sourced by
# scripts/cross-test.sh and scripts/windows-build.sh.
#
#   orvanel_build_mingw_deps ROOT PREFIX [jpeg]
#
# ROOT is the project folder; the libraries, headers and pkg-config files go to PREFIX,
# the sources and logs to PREFIX/src. libjpeg is built only when asked for (the parts
# without Qt don't use it). Nothing is rebuilt that is already there. Prints a line and
# returns non-zero when a library cannot be fetched or built.

orvanel_build_mingw_deps() {
  local root="$1" prefix="$2" want_jpeg="${3:-}"
  local triplet=x86_64-w64-mingw32
  . "$root/scripts/debian-source.sh"
  mkdir -p "$prefix/src"

  if [ ! -f "$prefix/lib/libsodium.a" ]; then
    echo "windows-deps: building libsodium for Windows from its Debian source package"
    local src="$prefix/src/libsodium"
    mkdir -p "$src"
    orvanel_fetch_source libsodium "$src" || {
      echo "windows-deps: the libsodium sources could not be fetched (see $src/fetch.log)"
      return 1
    }
    (
      set -e
      cd "$src"
      rm -rf tree obj
      dpkg-source -x libsodium_*.dsc tree
      # The release tarball Debian uses has no configure script; autoreconf makes it.
      (cd tree && autoreconf -fi)
      mkdir obj && cd obj
      ../tree/configure --host="$triplet" --prefix="$prefix" --disable-shared --enable-static \
        --enable-minimal --disable-dependency-tracking CC="$triplet-gcc-posix"
      make -j "$(nproc)"
      make install
    ) >"$src/build.log" 2>&1 || {
      echo "windows-deps: building libsodium for Windows failed; its log is $src/build.log"
      return 1
    }
  fi

  if [ -n "$want_jpeg" ] && [ ! -f "$prefix/lib/libjpeg.a" ]; then
    echo "windows-deps: building libjpeg-turbo for Windows from its Debian source package"
    local src="$prefix/src/libjpeg-turbo"
    mkdir -p "$src"
    orvanel_fetch_source libjpeg-turbo "$src" || {
      echo "windows-deps: the libjpeg-turbo sources could not be fetched (see $src/fetch.log)"
      return 1
    }
    (
      set -e
      cd "$src"
      rm -rf tree obj
      dpkg-source -x libjpeg-turbo_*.dsc tree
      # No SIMD: it would need NASM, and a portrait decodes in no time without it.
      cmake -S tree -B obj -G Ninja -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64-x86_64.cmake" \
        -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_INSTALL_LIBDIR=lib \
        -DENABLE_SHARED=OFF -DENABLE_STATIC=ON -DWITH_SIMD=OFF -DWITH_TURBOJPEG=OFF \
        -DWITH_JPEG8=OFF
      cmake --build obj -j "$(nproc)" --target jpeg-static
      # Only the library and its headers: the command-line tools are not needed.
      install -d "$prefix/include" "$prefix/lib"
      cp obj/libjpeg.a "$prefix/lib/libjpeg.a"
      cp tree/jpeglib.h tree/jmorecfg.h tree/jerror.h obj/jconfig.h "$prefix/include/"
    ) >"$src/build.log" 2>&1 || {
      echo "windows-deps: building libjpeg-turbo for Windows failed; its log is $src/build.log"
      return 1
    }
  fi
}
