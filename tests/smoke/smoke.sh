#!/usr/bin/env bash
# Starts the real app in its window under a virtual X display, taps the info button with
# xdotool, and checks from screenshots that the credits panel dimmed the home screen.
set -euo pipefail
app="$1"
work=$(mktemp -d)
trap 'kill ${app_pid:-0} ${xvfb_pid:-0} 2>/dev/null || true; rm -rf "$work"' EXIT

display=":$(( 90 + RANDOM % 400 ))"
Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
export DISPLAY="$display"
for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done

# A home of its own, so the learner's stored results are never touched.
export HOME="$work/home" XDG_DATA_HOME="$work/data"
mkdir -p "$HOME" "$XDG_DATA_HOME"
SDL_AUDIODRIVER=dummy "$app" >"$work/app.log" 2>&1 &
app_pid=$!

wid=""
for _ in $(seq 100); do
  wid=$(xdotool search --name '^Tempora$' 2>/dev/null | head -n1 || true)
  [ -n "$wid" ] && break
  sleep 0.1
done
[ -n "$wid" ] || { echo "the window never appeared"; cat "$work/app.log"; exit 1; }
sleep 1

# A pixel in the lower left, where the home screen shows its plain background.
pixel() { convert "$1" -format '%[fx:int(255*p{20,900}.r)] %[fx:int(255*p{20,900}.g)] %[fx:int(255*p{20,900}.b)]' info:; }

import -window "$wid" "$work/before.png"
read -r r g b <<<"$(pixel "$work/before.png")"
echo "before the tap: $r $g $b"
[ "$r" -gt 230 ] && [ "$g" -gt 230 ] || { echo "the home screen is not showing"; exit 1; }

# The info button sits in the top right corner: 1080 - 50 - 65 = 965, 70 + 65 = 135 layout
# units, which is half that in the 540 x 960 window.
xdotool mousemove --window "$wid" 482 67 click 1
sleep 1
import -window "$wid" "$work/after.png"
read -r r g b <<<"$(pixel "$work/after.png")"
echo "after the tap: $r $g $b"
[ "$r" -lt 170 ] || { echo "the credits panel did not appear"; exit 1; }
echo "smoke test passed"
