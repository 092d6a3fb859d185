#!/usr/bin/env bash
# Builds quillor.exe for Windows on Debian: installs the packages (mingw-w64,
# wine for the tests, ...), cross-builds with the windows preset and leaves
# one static, stripped build/windows/quillor.exe, the only file a Windows
# user needs.
#   scripts/build-windows.sh          the program only
#   scripts/build-windows.sh --all    the program, its tests and benchmark
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/deps.sh
cmake --preset windows >/dev/null
if [[ ${1:-} == --all ]]; then
  cmake --build --preset windows -j "$(nproc)"
else
  cmake --build --preset windows --target quillor -j "$(nproc)"
fi
echo "Built $(pwd)/build/windows/quillor.exe"
