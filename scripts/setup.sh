#!/bin/bash
# Sets up a Debian 12 machine for ZIBRONDO and builds it.
#   scripts/setup.sh play   install, configure, build, start the game
#   scripts/setup.sh test   install, configure, build, run every test
# Run as root or as a user who may use sudo (only the package install needs it).
# For CI: ZB_WERROR=ON makes warnings errors; ZB_BUILD_TYPES="RelWithDebInfo Release"
# builds and tests each type (RelWithDebInfo in build/, any other in build-<type>/).
set -euo pipefail
cd "$(dirname "$0")/.."

# Build tools, the engine's libraries, the desktop shell's SDL2 libraries and fonts, the
# test and benchmark frameworks, a virtual display for the window tests, and Python for
# the scene formatter (scripts/format-scenes) and its layout check.
PACKAGES=(
  g++ cmake ninja-build pkg-config python3
  libbox2d-dev nlohmann-json3-dev
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev
  fonts-dejavu-core fonts-droid-fallback
  googletest libgtest-dev libbenchmark-dev
  xvfb xauth
)

install_packages() {
  local missing=()
  for p in "${PACKAGES[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  local sudo=()
  [ "$(id -u)" -eq 0 ] || sudo=(sudo)
  echo "installing: ${missing[*]}"
  "${sudo[@]}" apt-get update
  DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
}

WERROR=${ZB_WERROR:-OFF}
BUILD_TYPES=(${ZB_BUILD_TYPES:-RelWithDebInfo})

# The folder a build type goes to.
build_dir() {
  if [ "$1" = RelWithDebInfo ]; then echo build; else echo "build-$(echo "$1" | tr '[:upper:]' '[:lower:]')"; fi
}

# build TYPE [cmake options...]
build() {
  local type=$1 dir
  shift
  dir=$(build_dir "$type")
  cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE="$type" -DZB_WERROR="$WERROR" "$@"
  cmake --build "$dir" -j8
}

case "${1:-}" in
  play)
    install_packages
    build RelWithDebInfo -DZB_BENCH=OFF
    shift
    exec ./build/zibrondo "$@"
    ;;
  test)
    install_packages
    for type in "${BUILD_TYPES[@]}"; do
      build "$type" -DZB_BENCH=ON
      echo "==== tests of the $type build"
      ctest --test-dir "$(build_dir "$type")" -j8 --output-on-failure
    done
    ;;
  install)
    install_packages
    ;;
  *)
    echo "usage: scripts/setup.sh play|test|install" >&2
    exit 2
    ;;
esac
