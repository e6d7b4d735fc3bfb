#!/usr/bin/env bash
# Installs the Debian packages the build, the tests and the program need, when any is
# missing. Sourced by run.sh and test.sh. One `apt-get update`, one install; nothing
# happens when everything is present. Exits 1 with a clear message when it can't install.

ORVANEL_PACKAGES=(
  g++ cmake ninja-build pkg-config
  qt6-base-dev qt6-base-dev-tools libgl-dev
  libjpeg-dev libsodium-dev
  googletest libgtest-dev libbenchmark-dev
  clang libclang-rt-14-dev clang-format
  fonts-liberation2 fontconfig
  libasound2
  xvfb xauth x11-utils imagemagick
  desktop-file-utils appstream dpkg-dev file
)

# The Windows build of the parts without Qt, tested under Wine (scripts/cross-test.sh),
# and of the whole program (scripts/windows-build.sh, scripts/windows-checks.sh): the
# cross compiler, Wine, autotools to build libsodium for Windows, NSIS for the installer,
# zip for the portable archive, xdotool to play the program under Wine. Optional: the
# tests go on without them.
ORVANEL_CROSS_PACKAGES=(
  g++-mingw-w64-x86-64-posix wine64
  autoconf automake libtool
  nsis zip xdotool
)

# Prints the Wine program the cross packages installed (nothing when there is none).
orvanel_wine() {
  local candidate
  for candidate in wine64 /usr/lib/wine/wine64 wine; do
    if command -v "$candidate" >/dev/null 2>&1; then
      command -v "$candidate"
      return 0
    fi
  done
}

orvanel_missing_packages() {
  local missing=() p status
  for p in "$@"; do
    # dpkg-query fails for a package it has never heard of; under `set -e` (inherited by
    # the caller's process substitution) that must not end the loop.
    status=$(dpkg-query -W -f='${db:Status-Status}' "$p" 2>/dev/null) || status=""
    [ "$status" = "installed" ] || missing+=("$p")
  done
  [ "${#missing[@]}" -eq 0 ] || printf '%s\n' "${missing[@]}"
}

orvanel_install_deps() {
  local missing
  mapfile -t missing < <(orvanel_missing_packages "${ORVANEL_PACKAGES[@]}")
  [ "${#missing[@]}" -eq 0 ] && return 0
  echo "Installing missing packages: ${missing[*]}"
  orvanel_apt_install "${missing[@]}"
}

# Never fails: without these packages only the Windows build's tests are skipped.
orvanel_install_cross_deps() {
  local missing
  mapfile -t missing < <(orvanel_missing_packages "${ORVANEL_CROSS_PACKAGES[@]}")
  [ "${#missing[@]}" -eq 0 ] && return 0
  echo "Installing the packages of the Windows build: ${missing[*]}"
  orvanel_apt_install "${missing[@]}" >/dev/null 2>&1 ||
    echo "Wine or the MinGW-w64 compiler could not be installed (${missing[*]}); the tests under Wine are skipped."
  return 0
}

orvanel_apt_install() {
  local missing=("$@")
  local sudo=""
  if [ "$(id -u)" -ne 0 ]; then
    if command -v sudo >/dev/null 2>&1; then sudo="sudo"; else
      echo "error: these Debian packages are missing and I am not root to install them: ${missing[*]}" >&2
      return 1
    fi
  fi
  if ! $sudo apt-get update; then
    echo "error: apt-get update failed; cannot install: ${missing[*]}" >&2
    return 1
  fi
  if ! DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends "${missing[@]}"; then
    echo "error: apt-get install failed for: ${missing[*]}" >&2
    return 1
  fi
}
