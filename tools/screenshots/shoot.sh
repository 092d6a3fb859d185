#!/usr/bin/env bash
# Screenshots of the real program on a virtual X display: the main page,
# the Help page and the Options page, each with one button lit under the
# pointer. Needs Xvfb, xdotool and imagemagick.
#   tools/screenshots/shoot.sh [program] [output folder]
set -euo pipefail

program=${1:-build/default/quillor}
out=${2:-docs/screenshots}
mkdir -p "$out"

# A private X server on the first free display.
fifo=$(mktemp -u)
mkfifo "$fifo"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$fifo" 2>/dev/null &
xvfb=$!
read -r number <"$fifo"
rm -f "$fifo"
display=":$number"
app=""
cleanup() {
  if [[ -n $app ]]; then
    kill "$app" 2>/dev/null || true
    wait "$app" 2>/dev/null || true
  fi
  kill "$xvfb" 2>/dev/null || true
  wait "$xvfb" 2>/dev/null || true
}
trap cleanup EXIT
export DISPLAY=$display
xdpyinfo >/dev/null

SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy} "$program" &
app=$!
window=""
for _ in $(seq 50); do
  window=$(xdotool search --name '^Quillor 1\.1$' 2>/dev/null | head -n1) && [[ -n $window ]] && break
  sleep 0.1
done
[[ -n $window ]] || { echo "no window" >&2; exit 1; }
sleep 1.5  # the fade-in and the start sound
eval "$(xdotool getwindowgeometry --shell "$window")"  # X, Y, WIDTH, HEIGHT

# Points the pointer at a window pixel as a person would: onto it, then a
# pixel further (the first move over the lit picture).
point() {
  xdotool mousemove $((X + $1)) $((Y + $2))
  sleep 0.2
  xdotool mousemove $((X + $1 + 1)) $((Y + $2))
  sleep 0.2
}
click() {
  point "$1" "$2"
  xdotool click 1
  sleep 0.3
}
shoot() {
  import -window root "$out/.shot.png"
  convert "$out/.shot.png" -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" +repage "$out/$1"
  rm -f "$out/.shot.png"
}

point 114 309  # Dark Kombat
shoot main-page.png
click 58 34    # the Help tab
point 115 408  # Back
shoot help-page.png
click 26 34    # the Options tab of the Help page
point 146 89   # Update
shoot options-page.png
