#!/usr/bin/env bash
# Starts the real app in its window under a virtual X display, taps the info button with
# xdotool, and checks from screenshots that the credits panel dimmed the home screen. With a
# renderer's name, checks that the window draws with it.
set -euo pipefail
app="$1"
renderer="${2:-}"
work=$(mktemp -d)
trap 'kill ${app_pid:-0} ${xvfb_pid:-0} 2>/dev/null || true; rm -rf "$work"' EXIT

source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/window-under-xvfb.sh"
start_window_under_xvfb "$app"
sleep 1
if [ -n "$renderer" ]; then
  grep -q "drawing with the $renderer renderer" "$work/app.log" ||
    { echo "the window does not draw with $renderer:"; cat "$work/app.log"; exit 1; }
fi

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

# A bank that cannot be read stops the window before its first frame, with the file and line;
# its renderer starts while the bank is read, so the wait for the bank must still come first.
# Under AddressSanitizer its leak check is left out for this run: the display's libraries
# (D-Bus, the GL driver SDL unloads) keep what they allocate past SDL's end. --verbose, so that
# a first frame would be said.
printf 'verbs: [unclosed\n' >"$work/broken.yaml"
status=0
ASAN_OPTIONS="${ASAN_OPTIONS:-}:detect_leaks=0" SDL_AUDIODRIVER=dummy \
  "$app" --verbose --bank "$work/broken.yaml" >/dev/null 2>"$work/broken.log" || status=$?
grep -q "tempora: cannot load the verb bank: $work/broken.yaml:2: " "$work/broken.log" &&
  [ "$status" -eq 1 ] && ! grep -q "first frame shown" "$work/broken.log" ||
  { echo "a broken bank did not stop the window (status $status):"; cat "$work/broken.log"; exit 1; }
grep -q "^INFO: " "$work/broken.log" ||
  { echo "--verbose printed no info line:"; cat "$work/broken.log"; exit 1; }
# Without --verbose the same start prints its error and none of the info lines before it.
status=0
ASAN_OPTIONS="${ASAN_OPTIONS:-}:detect_leaks=0" SDL_AUDIODRIVER=dummy \
  "$app" --bank "$work/broken.yaml" >/dev/null 2>"$work/quiet.log" || status=$?
grep -q "tempora: cannot load the verb bank: $work/broken.yaml:2: " "$work/quiet.log" &&
  [ "$status" -eq 1 ] && ! grep -q "^INFO: " "$work/quiet.log" ||
  { echo "the window was not quiet by default (status $status):"; cat "$work/quiet.log"; exit 1; }
echo "smoke test passed"
