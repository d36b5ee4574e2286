#!/bin/bash
# Sets up a Debian 12 machine for ZIBRONDO and builds it.
#   scripts/setup.sh play   install, configure, build, start the game
#   scripts/setup.sh test   install, configure, build, run every test
#   scripts/setup.sh sanitize   the same suite under ASan and UBSan, in build-sanitize/
#   scripts/setup.sh fuzz [S]   each fuzz target for S seconds (default 60), in build-fuzz/
# Run as root or as a user who may use sudo (only the package install needs it).
# For CI: ZB_WERROR=ON makes warnings errors; ZB_BUILD_TYPES="RelWithDebInfo Release"
# builds and tests each type (RelWithDebInfo in build/, any other in build-<type>/).
set -euo pipefail
cd "$(dirname "$0")/.."

# Build tools, the engine's libraries, the desktop shell's SDL2 libraries, fonts, and the
# instrument synthesiser with its General MIDI soundfont, the test and benchmark frameworks, a virtual display for the window tests, and Python for
# the scene formatter (scripts/format-scenes) and its layout check.
PACKAGES=(
  g++ cmake ninja-build pkg-config python3
  libbox2d-dev nlohmann-json3-dev
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev
  fonts-dejavu-core fonts-droid-fallback
  libfluidsynth-dev timgm6mb-soundfont
  googletest libgtest-dev libbenchmark-dev
  clang libclang-rt-14-dev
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
  sanitize)
    # The whole suite under AddressSanitizer and UndefinedBehaviorSanitizer, in build-sanitize/.
    install_packages
    cmake -S . -B build-sanitize -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZB_SANITIZE=ON -DZB_BENCH=OFF \
      -DZB_WERROR="$WERROR"
    cmake --build build-sanitize -j8
    echo "==== tests of the sanitizer build"
    ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
      LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp:print_suppressions=0" ctest --test-dir build-sanitize -j8 --output-on-failure
    ;;
  fuzz)
    # Each libFuzzer target for ${2:-60} seconds, side by side, seeded from the real files;
    # crashes are kept in build-fuzz/artifacts-<target>/.
    install_packages
    secs=${2:-60}
    cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ -DZB_FUZZ=ON \
      -DZB_DESKTOP=OFF -DZB_BENCH=OFF
    cmake --build build-fuzz -j8 --target fuzz_scene fuzz_settings fuzz_script
    declare -A seeds=([scene]=scenes [settings]=tests/fuzz/corpus/settings [script]=tests/fuzz/corpus/script)
    pids=()
    for t in scene settings script; do
      mkdir -p "build-fuzz/corpus-$t" "build-fuzz/artifacts-$t"
      ./build-fuzz/tests/fuzz/fuzz_$t -max_total_time="$secs" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
        -artifact_prefix="build-fuzz/artifacts-$t/" "build-fuzz/corpus-$t" "${seeds[$t]}" >"build-fuzz/fuzz-$t.log" 2>&1 &
      pids+=($!)
    done
    fuzzed=0
    for i in 0 1 2; do
      t=$(echo scene settings script | cut -d' ' -f$((i + 1)))
      if wait "${pids[$i]}"; then result=ok; else result=FAILED; fuzzed=1; tail -40 "build-fuzz/fuzz-$t.log"; fi
      runs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "build-fuzz/fuzz-$t.log" | grep -o '[0-9]*$' || true)
      echo "==== fuzz_$t: ${runs:-?} executions in $secs s: $result"
    done
    exit $fuzzed
    ;;
  install)
    install_packages
    ;;
  *)
    echo "usage: scripts/setup.sh play|test|sanitize|fuzz [SECONDS]|install" >&2
    exit 2
    ;;
esac
