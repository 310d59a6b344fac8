#!/usr/bin/env bash
# What an idle window costs: the real app in its window under a virtual X display, left alone
# SECONDS (default 10) on each of: the home screen, its credits panel, a verb's conjugation
# viewer, a stage waiting for an answer, the same stage after an answer (its verdict's clip
# and the spoken answer played, the audio device closed again), and a test with its countdown
# running (which wakes once a second to show the next second). Prints for each the wake-ups a
# second (context switches of every thread, the main thread's apart), the share of one core
# the process used over that time, and whether the audio device was open.
#   bash bench/idle_window.sh [APP] [SECONDS]
#
# Xvfb has no GPU: the window draws through Mesa's software GL, which hands each drawn frame
# to a worker thread per core, so a frame drawn (the countdown's, once a second) counts some
# ten switches per core. LP_NUM_THREADS=0 in the environment draws on the main thread instead,
# which shows what the app itself wakes for.
#
# The window takes no commands: the screens are reached with mouse clicks (xdotool), each at
# the centre of the control that a drive-mode run of the same app at the window's size (the
# guide) shows there, and the guide is tapped alongside so it stays on the same screen.
set -euo pipefail
app="${1:-build/tempora}"
seconds="${2:-10}"
for tool in Xvfb xdotool; do
  command -v "$tool" >/dev/null || { echo "$tool is missing (scripts/setup-debian.sh installs it)"; exit 1; }
done
work=$(mktemp -d)
trap 'kill ${app_pid:-0} ${xvfb_pid:-0} ${guide_pid:-0} 2>/dev/null || true; rm -rf "$work"' EXIT

source "$(dirname "${BASH_SOURCE[0]}")/../scripts/window-under-xvfb.sh"
start_window_under_xvfb "$app"

mkfifo "$work/to-guide" "$work/from-guide"
"$app" --drive --screen 540x960 <"$work/to-guide" >"$work/from-guide" 2>"$work/guide.log" &
guide_pid=$!
exec 7>"$work/to-guide" 8<"$work/from-guide"
ask() {
  echo "$1" >&7
  local answer
  read -r answer <&8
  echo "$answer"
}
# Screens the window and the guide have opened (each logs the device's size as it opens).
guide_screens=0
screens_opened() { grep -c "tamaño dispositivo" "$work/app.log" || true; }
# Clicks TARGET in the window and taps it in the guide, then lets both settle.
click() {
  local rect x y
  rect=$(ask "get $1 rect")
  [[ "$rect" == ok\ \[* ]] || { echo "the guide has no $1: $rect"; exit 1; }
  read -r x y <<<"$(awk -F'[][,]' '{ printf "%d %d\n", $2 + $4 / 2, $3 + $5 / 2 }' <<<"$rect")"
  xdotool mousemove --window "$wid" "$x" "$y" click 1
  ask "tap $1" >/dev/null
  ask "frames 120" >/dev/null
  guide_screens=$(( $(ask log | awk '{ n += gsub(/tamaño dispositivo/, "") } END { print n + 0 }') + guide_screens ))
  sleep 1
}
# Waits (at most 10 s) for the screens both have opened to agree, then (at most 10 s more)
# for the audio device to close; says so when either does not happen, and how long the
# device stayed open when it was.
settled() {
  local _ t0
  for _ in $(seq 100); do [ "$(screens_opened)" -eq "$guide_screens" ] && break; sleep 0.1; done
  [ "$(screens_opened)" -eq "$guide_screens" ] ||
    echo "  (the window opened $(screens_opened) screens, the guide $guide_screens)"
  [ "$(audio_device)" = open ] || return 0
  t0=$(date +%s.%N)
  for _ in $(seq 100); do [ "$(audio_device)" = closed ] && break; sleep 0.1; done
  awk -v t0="$t0" -v t1="$(date +%s.%N)" -v state="$(audio_device)" \
    'BEGIN { printf "  (the audio device was open, %s %.1f s later)\n", state, t1 - t0 }'
}
audio_device() {
  if grep -qs '^SDLAudio' /proc/"$app_pid"/task/*/comm; then echo open; else echo closed; fi
}

# Context switches of every thread, of the main thread, and the nanoseconds every thread has
# run (the scheduler's own count: finer than the 10 ms ticks of /proc/PID/stat).
switches() {
  local all=0 main=0 ns=0 t n
  for t in /proc/"$app_pid"/task/*; do
    n=$(awk '/ctxt_switches/ {s += $2} END {print s}' "$t/status" 2>/dev/null || echo 0)
    all=$((all + n))
    [ "${t##*/}" = "$app_pid" ] && main=$n
    ns=$((ns + $(cut -d' ' -f1 "$t/schedstat" 2>/dev/null || echo 0)))
  done
  echo "$all $main $ns"
}
measure() {
  local name="$1" a b
  sleep 0.5  # let the screen settle (its fade-in, the first draws)
  settled
  sleep 1
  read -r -a a <<<"$(switches)"
  local t0; t0=$(date +%s.%N)
  sleep "$seconds"
  read -r -a b <<<"$(switches)"
  local t1; t1=$(date +%s.%N)
  awk -v n="$name" -v all=$((b[0] - a[0])) -v main=$((b[1] - a[1])) -v cpu=$((b[2] - a[2])) \
    -v t0="$t0" -v t1="$t1" -v audio="$(audio_device)" 'BEGIN {
      s = t1 - t0
      printf "%-26s %6.1f wake-ups/s (main thread %.1f/s)   %.3f%% of a core   audio %s   over %.1f s\n",
             n, all / s, main / s, 100 * cpu / 1e9 / s, audio, s }'
}

echo "idle window, $(nproc) cores, load $(cut -d' ' -f1-3 /proc/loadavg), $(ls /proc/"$app_pid"/task | wc -l) threads"
grep -o "drawing with the .*" "$work/app.log" || true
ask log >/dev/null
guide_screens=1
measure "home screen"
# The info button in the top right corner of the 540 x 960 window opens the credits panel.
click @toggleInfo
measure "credits panel"
click @toggleInfo
click @openReference
click "@goToVerbs(1)"
click verbButtonParent/4
measure "conjugation viewer"
# Back home through the window's own back key, in both.
for _ in 1 2 3; do xdotool key --window "$wid" Escape; ask "key escape" >/dev/null; sleep 1; done
ask "frames 120" >/dev/null
guide_screens=$(( $(ask log | awk '{ n += gsub(/tamaño dispositivo/, "") } END { print n + 0 }') + guide_screens ))
click @openTraining
click "@pickStyle(0)"
click "@pickCount(10)"
click @confirmChoice
measure "stage, waiting"
click "optionLabels[0]"
measure "stage, after an answer"
click @askLeave
click '"Quitter"'
[ "$(ask scene)" = 'ok "Home"' ] || { echo "the guide is not back home: $(ask scene)"; exit 1; }
click @goToTest
click @confirmChoice
click "@pickDuration(15)"
click @startTest
measure "test, countdown running"
kill "$app_pid" 2>/dev/null || true
wait "$app_pid" 2>/dev/null || true
grep -i "first frame" "$work/app.log" || true
