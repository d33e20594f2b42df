#!/usr/bin/env bash
# test.sh -- installs what is missing, builds, and runs every test: once in a normal build
# (with the Xvfb window tests), once more with AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
cd "$(dirname "$0")"
bash ./setup.sh
jobs=$(nproc)

cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j"$jobs"
(cd build && ctest --output-on-failure -j"$jobs")

cmake -S . -B build-sanitize -DCMAKE_BUILD_TYPE=Debug -DORVANTE_SANITIZE=ON -DORVANTE_BENCH=OFF >/dev/null
cmake --build build-sanitize -j"$jobs"
(cd build-sanitize && ASAN_OPTIONS=detect_leaks=1 \
  LSAN_OPTIONS=suppressions=$PWD/../tests/lsan.supp:print_suppressions=0 \
  ctest --output-on-failure -j"$jobs" -E '^xvfb\.')
# The whole program in a real window too; the display libraries that SDL loads and unloads at
# run time leave leak reports without a name to suppress, so leaks are checked above only.
(cd build-sanitize && ASAN_OPTIONS=detect_leaks=0 ctest --output-on-failure -R '^xvfb\.')
