#!/usr/bin/env bash
# Sets up, builds and runs every test twice: a normal build, then a build with
# AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
bash "$here/scripts/setup.sh"

jobs="$(nproc)"
run_build() {
  local dir="$1"; shift
  cmake -S "$here" -B "$dir" -DFW_WERROR=ON "$@" >/dev/null
  cmake --build "$dir" -j "$jobs" -- --no-print-directory >/dev/null
  (cd "$dir" && ctest -j "$jobs" --output-on-failure --timeout 300)
}

echo "== normal build"
run_build "$here/build/normal"
echo "== sanitizer build (ASan + UBSan)"
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
# -O1 with line tables only: the level the sanitizers are meant for, and a
# shorter build than the normal -O2 -g.
run_build "$here/build/sanitize" -DFW_SANITIZE=ON -DFW_BENCHMARKS=OFF \
  "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O1 -g1 -DNDEBUG" "-DCMAKE_C_FLAGS_RELWITHDEBINFO=-O1 -g1 -DNDEBUG"
