#!/usr/bin/env bash
# run.sh -- installs what is missing, builds the program and starts it. It needs a desktop
# (an X11 or Wayland session, or Xvfb with DISPLAY set).
set -euo pipefail
cd "$(dirname "$0")"
bash ./setup.sh
cmake -S . -B build -DBUILD_TESTING=OFF -DORVANTE_BENCH=OFF >/dev/null
cmake --build build -j"$(nproc)" --target orvante
exec ./build/orvante
