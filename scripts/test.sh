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
# Most tests spend their time waiting (on the emulated modules' replies, the
# controllers' own pauses between frames, file syncs), not computing: a
# plain run keeps three tests a core going, a run under the sanitizers (which
# compute three to ten times as long) two. Under qemu a test computes most
# of the time, and three go on two cores.
plain_tests=$(( jobs * 3 ))
sanitized_tests=$(( jobs * 2 ))
emulated_tests=$(( (jobs * 3 + 1) / 2 ))
# -g1: line tables only. The debug level does not change the code a build
# makes, and the full debug information of the test programs is most of the
# compile time of a build that nobody steps through.
line_tables=("-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O2 -g1 -DNDEBUG" "-DCMAKE_C_FLAGS_RELWITHDEBINFO=-O2 -g1 -DNDEBUG")
run_build() {
  local dir="$1" tests="$2"; shift 2
  cmake -S "$here" -B "$dir" -DFW_WERROR=ON "$@" >/dev/null
  cmake --build "$dir" -j "$jobs" -- --no-print-directory >/dev/null
  (cd "$dir" && ctest -j "$tests" --output-on-failure --timeout 300)
}

for build in "${builds[@]}"; do
  case "$build" in
    normal)
      echo "== normal build"
      run_build "$here/build/normal" "$plain_tests" "${line_tables[@]}"
      ;;
    sanitize)
      echo "== sanitizer build (ASan + UBSan)"
      # -O1 with line tables only: the level the sanitizers are meant for, and
      # a shorter build than -O2.
      ASAN_OPTIONS="detect_leaks=1:abort_on_error=1" UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1" \
        run_build "$here/build/sanitize" "$sanitized_tests" -DFW_SANITIZE=ON -DFW_BENCHMARKS=OFF \
          "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O1 -g1 -DNDEBUG" "-DCMAKE_C_FLAGS_RELWITHDEBINFO=-O1 -g1 -DNDEBUG"
      ;;
    armel)
      echo "== armel cross build (ARMv5TE, tests under qemu-arm on an ARM926)"
      bash "$here/scripts/armel-sysroot.sh" "$here/build/armel-sysroot"
      run_build "$here/build/armel" "$emulated_tests" -DCMAKE_TOOLCHAIN_FILE="$here/cmake/ArmelToolchain.cmake" \
        -DFW_ARMEL_SYSROOT="$here/build/armel-sysroot/root" -DFW_BENCHMARKS=OFF "${line_tables[@]}"
      ;;
    tsan)
      echo "== ThreadSanitizer build (the sensor test programs)"
      cmake -S "$here" -B "$here/build/tsan" -DFW_WERROR=ON -DFW_TSAN=ON -DFW_BENCHMARKS=OFF \
        "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O1 -g1 -DNDEBUG" "-DCMAKE_C_FLAGS_RELWITHDEBINFO=-O1 -g1 -DNDEBUG" >/dev/null
      cmake --build "$here/build/tsan" -j "$jobs" --target sensor_tests -- --no-print-directory >/dev/null
      (cd "$here/build/tsan" && ctest -j "$sanitized_tests" -L sensor --output-on-failure --timeout 300)
      ;;
  esac
done
