#!/usr/bin/env bash
# run.sh -- installs what is missing, builds the program and starts it.
set -euo pipefail
cd "$(dirname "$0")"
bash ./setup.sh
cmake -S . -B build -DBUILD_TESTING=OFF -DORVANTE_BENCH=OFF >/dev/null
cmake --build build -j"$(nproc)"

status=0
./build/orvante || status=$?
if [ $status = 255 ]; then
  echo "run.sh: nothing appeared because no display could be opened; start it from an X11 or Wayland desktop." >&2
fi
exit $status
