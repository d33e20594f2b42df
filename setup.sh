#!/usr/bin/env bash
# setup.sh [--tests] -- installs the Debian packages that building and running need; with --tests
# also those of the tests and benchmarks.
set -euo pipefail
packages=(g++ make cmake pkg-config libsdl2-dev libx11-dev libxmp-dev libsidplayfp-dev acme
  librsvg2-bin libimagequant-dev libpng-dev)
if [ "${1:-}" = --tests ]; then
  packages+=(libgtest-dev libbenchmark-dev clang-format xvfb openbox xdotool x11-utils imagemagick)
fi

missing=()
for package in "${packages[@]}"; do
  [ "$(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null)" = installed ] || missing+=("$package")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "setup: installing ${missing[*]}"
  as_root=(env DEBIAN_FRONTEND=noninteractive)
  [ "$(id -u)" = 0 ] || as_root=(sudo "${as_root[@]}")
  "${as_root[@]}" apt-get update -qq
  "${as_root[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
