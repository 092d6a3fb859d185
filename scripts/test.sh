#!/usr/bin/env bash
# Installs what is needed, then builds and runs every test: the default
# build and the sanitizer build, warnings as errors. The x11 tests run on
# a private Xvfb server, never on your desktop: they move the pointer and
# type keys.
#   scripts/test.sh             both builds
#   scripts/test.sh default     one build
set -euo pipefail
cd "$(dirname "$0")/.."

presets=("$@")
if ((${#presets[@]} == 0)); then
  presets=(default sanitize)
fi
jobs=$(nproc)

scripts/deps.sh

# A server of our own on a free display; it must not reset when its last
# client leaves, or the next test's connection may be refused.
display_file=$(mktemp)
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$display_file" 2>/dev/null &
xvfb_pid=$!
trap 'kill "$xvfb_pid" 2>/dev/null || true; rm -f "$display_file"' EXIT
for _ in $(seq 100); do
  [[ -s $display_file ]] && break
  sleep 0.1
done
if [[ ! -s $display_file ]]; then
  echo "Xvfb did not start" >&2
  exit 1
fi
export DISPLAY=":$(cat "$display_file")"
export SDL_AUDIODRIVER=dummy

for preset in "${presets[@]}"; do
  echo "=== $preset: configure and build"
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset" -j "$jobs"
  echo "=== $preset: tests"
  ctest --preset "$preset" -j "$jobs" --no-tests=error
done
