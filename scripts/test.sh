#!/usr/bin/env bash
# Sets up, builds and runs every test: a normal build, a build with
# AddressSanitizer and UndefinedBehaviorSanitizer, the sensor test programs
# built with ThreadSanitizer (a race it reports fails its test), and a cross
# build for the camera's processor (ARMv5TE, Debian armel) with every test
# under qemu-arm emulating an ARM926.
#
#   bash scripts/test.sh          all four
#   bash scripts/test.sh armel    the armel cross build only (set-up included)
#   bash scripts/test.sh tsan     the ThreadSanitizer build of the sensor test
#                                 programs only (build/tsan)
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
case "${1:-}" in
  "") builds=(normal sanitize tsan armel) ;;
  armel) builds=(armel) ;;
  tsan) builds=(tsan) ;;
  *) echo "usage: test.sh [armel|tsan]" >&2; exit 2 ;;
esac
bash "$here/scripts/setup.sh" armel

jobs="$(nproc)"
run_build() {
  local dir="$1"; shift
  cmake -S "$here" -B "$dir" -DFW_WERROR=ON "$@" >/dev/null
  cmake --build "$dir" -j "$jobs" -- --no-print-directory >/dev/null
  (cd "$dir" && ctest -j "$jobs" --output-on-failure --timeout 300)
}

for build in "${builds[@]}"; do
  case "$build" in
    normal)
      echo "== normal build"
      run_build "$here/build/normal"
      ;;
    sanitize)
      echo "== sanitizer build (ASan + UBSan)"
      # -O1 with line tables only: the level the sanitizers are meant for, and
      # a shorter build than the normal -O2 -g.
      ASAN_OPTIONS="detect_leaks=1:abort_on_error=1" UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1" \
        run_build "$here/build/sanitize" -DFW_SANITIZE=ON -DFW_BENCHMARKS=OFF \
          "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O1 -g1 -DNDEBUG" "-DCMAKE_C_FLAGS_RELWITHDEBINFO=-O1 -g1 -DNDEBUG"
      ;;
    armel)
      echo "== armel cross build (ARMv5TE, tests under qemu-arm on an ARM926)"
      bash "$here/scripts/armel-sysroot.sh" "$here/build/armel-sysroot"
      run_build "$here/build/armel" -DCMAKE_TOOLCHAIN_FILE="$here/cmake/ArmelToolchain.cmake" \
        -DFW_ARMEL_SYSROOT="$here/build/armel-sysroot/root" -DFW_BENCHMARKS=OFF
      ;;
    tsan)
      echo "== ThreadSanitizer build (the sensor test programs)"
      cmake -S "$here" -B "$here/build/tsan" -DFW_WERROR=ON -DFW_TSAN=ON -DFW_BENCHMARKS=OFF \
        "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O1 -g1 -DNDEBUG" "-DCMAKE_C_FLAGS_RELWITHDEBINFO=-O1 -g1 -DNDEBUG" >/dev/null
      cmake --build "$here/build/tsan" -j "$jobs" --target sensor_tests -- --no-print-directory >/dev/null
      (cd "$here/build/tsan" && ctest -j "$jobs" -L sensor --output-on-failure --timeout 300)
      ;;
  esac
done
