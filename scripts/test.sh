#!/usr/bin/env bash
# Installs what is needed, then builds and runs every test: the default
# build, the sanitizer build and the Windows cross-build (its tests under
# wine), warnings as errors. The x11 and win32 tests run on a private Xvfb
# server, never on your desktop: they move the pointer and type keys.
#   scripts/test.sh             every build
#   scripts/test.sh default     one build
set -euo pipefail
cd "$(dirname "$0")/.."

presets=("$@")
if ((${#presets[@]} == 0)); then
  presets=(default sanitize windows)
fi
jobs=$(nproc)

scripts/deps.sh

# A server of our own on a free display; it must not reset when its last
# client leaves, or the next test's connection may be refused.
display_file=$(mktemp)
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$display_file" 2>/dev/null &
xvfb_pid=$!
cleanup() {
  # The Windows build's wine server, if one runs in its prefix.
  [[ -x build/windows/wine-run ]] && build/windows/wine-run --stop
  kill "$xvfb_pid" 2>/dev/null || true
  rm -f "$display_file"
}
trap cleanup EXIT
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
  if [[ $preset == windows ]]; then
    # Wine's prefix and server before ctest lists the tests under wine; the
    # win32 tests after the others, away from their load on wine's server.
    build/windows/wine-run --prepare
    ctest --preset "$preset" -j "$jobs" --no-tests=error -LE win32
    ctest --preset "$preset" --no-tests=error -L win32
  else
    ctest --preset "$preset" -j "$jobs" --no-tests=error
  fi
done
