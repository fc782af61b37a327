#!/usr/bin/env bash
# Builds everything with AddressSanitizer and UndefinedBehaviorSanitizer and
# warnings as errors, checks the code's format, and runs every test offscreen.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/deps.sh

sources=$(git ls-files '*.cpp' '*.h' 2>/dev/null || find common audioeditor mapeditor pageeditor grapheditor tools tests bench fuzz -name '*.cpp' -o -name '*.h')
if ! clang-format --dry-run --Werror $sources; then
  echo "The code does not follow .clang-format; run: clang-format -i \$(git ls-files '*.cpp' '*.h')"
  exit 1
fi

launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
cmake -S . -B build-test -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS="-O1" \
  -DWOLF_SANITIZE=ON -DWOLF_WERROR=ON "${launcher[@]}" >/dev/null
cmake --build build-test

export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:strict_string_checks=1"
export LSAN_OPTIONS="suppressions=$PWD/scripts/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"

# The libFuzzer targets build with clang and must at least run: the same 2,000
# inputs every time (a fixed seed), so finding new faults is left to
# scripts/fuzz.sh and CI never fails on a random find.
if command -v clang++ >/dev/null; then
  CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DWOLF_FUZZ=ON -DWOLF_BUILD_UI=OFF -DWOLF_BUILD_TESTS=OFF \
    -DWOLF_BUILD_BENCH=OFF "${launcher[@]}" >/dev/null
  cmake --build build-fuzz
  for fuzzer in build-fuzz/bin/fuzz_*; do
    if ! output=$("$fuzzer" -seed=1 -runs=2000 -print_final_stats=0 2>&1); then
      echo "$fuzzer failed; its output ends:"
      echo "$output" | tail -60
      exit 1
    fi
  done
  echo "Fuzz targets built and ran."
fi

# Last, so its summary closes the output.
cd build-test
ctest --output-on-failure --timeout 600 -j "$(nproc)"
