#!/usr/bin/env bash
# setup.sh -- installs the Debian packages that building, running and testing need.
set -euo pipefail
packages=(build-essential cmake pkg-config libsdl2-dev libxmp-dev libsidplayfp-dev acme
  libgtest-dev libbenchmark-dev xvfb xdotool x11-utils imagemagick)
missing=()
for p in "${packages[@]}"; do
  dpkg -s "$p" >/dev/null 2>&1 || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "setup: installing ${missing[*]}"
  sudo_cmd=""
  [ "$(id -u)" -ne 0 ] && sudo_cmd="sudo"
  $sudo_cmd apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo_cmd apt-get install -y -qq "${missing[@]}"
fi
