#!/usr/bin/env bash
# Installs what is needed, builds Quillor and starts it on this X display.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/deps.sh
cmake --preset default >/dev/null
cmake --build --preset default --target quillor -j "$(nproc)"

if [[ -z ${DISPLAY:-} ]]; then
  echo "Quillor needs an X display (DISPLAY is not set)." >&2
  exit 1
fi
exec build/default/quillor
