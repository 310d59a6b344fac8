#!/usr/bin/env bash
# What an idle window costs: the real app in its window under a virtual X display, left alone
# on the home screen and then on its credits panel, SECONDS each (default 10). Prints the
# wake-ups a second (context switches of every thread, the main thread's apart) and the share
# of one core the process used over that time.
#   bash bench/idle_window.sh [APP] [SECONDS]
set -euo pipefail
app="${1:-build/tempora}"
seconds="${2:-10}"
command -v Xvfb >/dev/null || { echo "Xvfb is missing (scripts/setup-debian.sh installs it)"; exit 1; }
work=$(mktemp -d)
trap 'kill ${app_pid:-0} ${xvfb_pid:-0} 2>/dev/null || true; rm -rf "$work"' EXIT

source "$(dirname "${BASH_SOURCE[0]}")/../scripts/window-under-xvfb.sh"
start_window_under_xvfb "$app" 500

ticks=$(getconf CLK_TCK)
# Context switches of every thread, of the main thread, and CPU ticks (user + system).
switches() {
  local all=0 main=0 t n
  for t in /proc/"$app_pid"/task/*; do
    n=$(awk '/ctxt_switches/ {s += $2} END {print s}' "$t/status")
    all=$((all + n))
    [ "${t##*/}" = "$app_pid" ] && main=$n
  done
  echo "$all $main $(awk '{print $14 + $15}' /proc/"$app_pid"/stat)"
}
measure() {
  local name="$1" a b
  sleep 1.5  # let the screen settle (its fade-in, the first draws)
  read -r -a a <<<"$(switches)"
  local t0; t0=$(date +%s.%N)
  sleep "$seconds"
  read -r -a b <<<"$(switches)"
  local t1; t1=$(date +%s.%N)
  awk -v n="$name" -v all=$((b[0] - a[0])) -v main=$((b[1] - a[1])) -v cpu=$((b[2] - a[2])) \
    -v hz="$ticks" -v t0="$t0" -v t1="$t1" 'BEGIN {
      s = t1 - t0
      printf "%-22s %6.1f wake-ups/s (main thread %.1f/s)   %.2f%% of a core   over %.1f s\n",
             n, all / s, main / s, 100 * cpu / hz / s, s }'
}

echo "idle window, $(nproc) cores, load $(cut -d' ' -f1-3 /proc/loadavg)"
measure "home screen"
# The info button in the top right corner of the 540 x 960 window opens the credits panel.
xdotool mousemove --window "$wid" 482 67 click 1
measure "credits panel"
kill "$app_pid" 2>/dev/null || true
wait "$app_pid" 2>/dev/null || true
grep -i "first frame" "$work/app.log" || true
