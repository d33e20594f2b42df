#!/usr/bin/env bash
# test.sh -- installs what is missing, checks the code's layout, builds everything and runs every
# test: once in a normal build, once more under AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
cd "$(dirname "$0")"
bash ./setup.sh --tests
jobs=$(nproc)

find . -path './build*' -prune -o \( -name '*.cpp' -o -name '*.h' \) -print0 | xargs -0 clang-format --dry-run --Werror

# build_and_test FOLDER CMAKE_OPTION...
build_and_test() {
  cmake -S . -B "$1" -DBUILD_TESTING=ON "${@:2}" >/dev/null
  cmake --build "$1" -j"$jobs"
  ctest --test-dir "$1" --output-on-failure -j"$jobs"
}

build_and_test build -DORVANTE_BENCH=ON
cmake --build build -j"$jobs" --target render_page
export LSAN_OPTIONS=suppressions=$PWD/tests/lsan.supp:print_suppressions=0
build_and_test build-sanitize -DORVANTE_SANITIZE=ON
