#!/usr/bin/env bash
# Peak memory of a window run through every screen beside the window floor's (an SDL window,
# one clear, one present), both under a virtual X display, alternating, ROUNDS times (default 3).
# The app's window is played with xdotool: a drive-mode session of the same size runs beside it
# in step, says where each control lies, and takes the same taps, so every click lands where a
# learner's finger would. Prints the peak resident memory (VmHWM) of each run, the medians and
# their ratio.
#   bash bench/window_memory.sh [APP] [ROUNDS]
set -euo pipefail
cd "$(dirname "$0")/.."
app="${1:-build/tempora}"
rounds="${2:-3}"
floor="${FLOOR_WINDOW:-build/bench/floor_window}"
shots="${SHOTS:-}"  # a folder: the window's last screen is saved there, to check the route
for tool in Xvfb xdotool; do
  command -v "$tool" >/dev/null || { echo "$tool is missing (scripts/setup-debian.sh installs it)"; exit 1; }
done
work=$(mktemp -d)
trap 'kill ${app_pid:-0} ${xvfb_pid:-0} ${shadow_pid:-0} 2>/dev/null || true; rm -rf "$work"' EXIT
source scripts/window-under-xvfb.sh

peak_kb() { awk '/^VmHWM/ {print $2}' /proc/"$1"/status; }

stop_xvfb() {
  kill "$app_pid" "$xvfb_pid" 2>/dev/null || true
  wait "$app_pid" "$xvfb_pid" 2>/dev/null || true
}

floor_run() {
  start_window_under_xvfb "$floor" "^Floor$"
  for _ in $(seq 50); do grep -q "first frame shown" "$work/app.log" && break; sleep 0.1; done
  sleep 1
  peak_kb "$app_pid"
  stop_xvfb
}

# The route: drive-mode commands, from the home screen through every screen and panel.
route() {
  cat <<'ROUTE'
tap @toggleInfo
tap @toggleInfo
tap @openReference
tap @goToVerbs(1)
tap @goToVerb
tap @goHome
tap @openTraining
tap @pickStyle(0)
tap @pickCount(5)
tap @toggleVerbList
tap @toggleVerbList
tap @selectAllVerbsFromFoldBar(1)
tap @confirmChoice
tap optionLabels[0]
tap @askLeave
tap @goHome
tap @openTraining
tap @pickStyle(1)
tap @pickCount(5)
tap @selectAllVerbsFromFoldBar(1)
tap @confirmChoice
tap optionLabels[0]
tap @askLeave
tap @goHome
tap @goToTest
tap @selectAllVerbsFromFoldBar(1)
tap @confirmChoice
tap @pickDuration(15)
tap @startTest
tap answerField
type suis
tap @nextItem
tap @askHandIn
tap @handIn
tap @showReview
tap @openResults
ROUTE
}

# Sends one command to the drive session beside the window and reads its answer.
shadow() {
  echo "$1" >&"${SHADOW[1]}"
  local answer
  IFS= read -r answer <&"${SHADOW[0]}"
  echo "$answer"
}

app_run() {
  start_window_under_xvfb "$app"
  coproc SHADOW { exec "$app" --drive --screen 540x960 --seed 3 2>/dev/null; }
  shadow_pid=$SHADOW_PID
  sleep 1.5
  local cmd answer x y
  while IFS= read -r cmd; do
    case "$cmd" in
      tap\ *)
        answer=$(shadow "get ${cmd#tap } rect")
        read -r x y < <(sed -E 's/^ok \[([-0-9.e]+),([-0-9.e]+),([-0-9.e]+),([-0-9.e]+)\]$/\1 \2 \3 \4/' <<<"$answer" |
          awk 'NF == 4 {printf "%d %d\n", $1 + $3 / 2, $2 + $4 / 2}')
        if [ -z "${x:-}" ]; then echo "route: $cmd: $answer" >&2; continue; fi
        xdotool mousemove --window "$wid" "$x" "$y" click 1
        answer=$(shadow "$cmd")
        [ "$answer" = ok ] || echo "route: $cmd: $answer" >&2
        ;;
      type\ *) xdotool type --window "$wid" "${cmd#type }"; shadow "$cmd" >/dev/null ;;
    esac
    # Both sides finish the screen's fade before the next step.
    shadow "frames 40" >/dev/null
    sleep 0.7
  done < <(route)
  [ -n "$shots" ] && mkdir -p "$shots" && import -window root "$shots/window-memory-last.png" 2>/dev/null || true
  peak_kb "$app_pid"
  answer=$(shadow scene)
  [ "$answer" = 'ok "Results"' ] || echo "route: ended on $answer, not the results" >&2
  shadow quit >/dev/null || true
  wait "$shadow_pid" 2>/dev/null || true
  stop_xvfb
}

echo "window peak memory, $(nproc) cores, load $(cut -d' ' -f1-3 /proc/loadavg)"
apps=() floors=()
for round in $(seq "$rounds"); do
  a=$(app_run); f=$(floor_run)
  apps+=("$a"); floors+=("$f")
  awk -v r="$round" -v a="$a" -v f="$f" 'BEGIN { printf "round %d: app %6.1f MB   floor %6.1f MB\n", r, a / 1024, f / 1024 }'
done
median() { printf '%s\n' "$@" | sort -n | awk '{v[NR] = $1} END {print v[int((NR + 1) / 2)]}'; }
am=$(median "${apps[@]}"); fm=$(median "${floors[@]}")
awk -v a="$am" -v f="$fm" 'BEGIN {
  printf "peak: app %.1f MB, floor %.1f MB, %.2fx (goal 1.50x)\n", a / 1024, f / 1024, a / f }'
