#!/usr/bin/env bash
# Runs the receiving-window benchmark on a private X server.
#   bench/x11/receiver/run.sh [bench binary] [quillor program]
set -euo pipefail
cd "$(dirname "$0")/../../.."
bench=${1:-build/default/bench/quillor_receiver_bench}
program=${2:-build/default/quillor}
display_file=$(mktemp)
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$display_file" 2>/dev/null &
xvfb_pid=$!
trap 'kill "$xvfb_pid" 2>/dev/null || true; rm -f "$display_file"' EXIT
for _ in $(seq 100); do
  [[ -s $display_file ]] && break
  sleep 0.1
done
DISPLAY=":$(cat "$display_file")" SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy} XVFB_PID=$xvfb_pid "$bench" "$(realpath "$program")"
