#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing Quillor
# need. Does nothing when every one is already installed.
set -euo pipefail

packages=(
  cmake g++ make pkg-config
  libsdl2-dev libx11-dev libxtst-dev libxi-dev
  libgtest-dev libgmock-dev googletest libbenchmark-dev
  xvfb xauth openbox
  g++-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64 wine wine64 xdotool
)

missing=()
for package in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$package")
  fi
done
if ((${#missing[@]} == 0)); then
  exit 0
fi

sudo=()
if [[ $(id -u) -ne 0 ]]; then
  sudo=(sudo)
fi
echo "Installing: ${missing[*]}"
"${sudo[@]}" apt-get update
"${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
