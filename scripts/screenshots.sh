#!/usr/bin/env bash
# Drives the real app binary through every screen and panel state and writes one PNG per state
# and screen size into a folder (default docs/screenshots): NAME-WxH.png.
#
#   bash scripts/screenshots.sh [FOLDER]
#   SIZES="720x1600 300x900" ONLY="home stage-flat" bash scripts/screenshots.sh /tmp/shots
#                         (some sizes, or the states whose names start with one of the words)
#
# Each state is played from the home screen in a fresh drive session with a fixed seed, date
# and store, so the pictures come out the same from run to run. Build first (scripts/build.sh).
set -euo pipefail
cd "$(dirname "$0")/.."
out="${1:-docs/screenshots}"
app="${TEMPORA_BIN:-build/tempora}"
read -r -a sizes <<<"${SIZES:-1080x1920 1080x2400 720x1600 1536x2048 1920x1080}"
[ -x "$app" ] || { echo "no app binary at $app: run scripts/build.sh first" >&2; exit 1; }
mkdir -p "$out"
out="$(cd "$out" && pwd)"
store="$(mktemp -d)"
trap 'rm -rf "$store"' EXIT

# A store with a few test results, for the results screen's history.
seed_results() {
  rm -rf "$store/history" && mkdir -p "$store/history"
  local i
  for i in 0 1 2; do
    { playTest "$i"; echo quit; } | "$app" --drive --seed "$((7 + i))" --store "$store/history" \
      --now "2021-03-0$((5 + i)) 18:42" >/dev/null
  done
}

# Commands that reach each state from the home screen.
toTraining() { echo "tap @openTraining"; }
toCount() { toTraining; echo "tap @pickStyle(${1:-0})"; }
toPicker() { toCount "${1:-0}"; echo "tap @pickCount(5)"; }
toStage() { toPicker "$1"; echo "tap @selectAllVerbsFromFoldBar(1)"; echo "frame"; echo "tap @confirmChoice"; echo "frame"; }
toTestPicker() { echo "tap @goToTest"; }
toDuration() { toTestPicker; echo "tap @selectAllVerbsFromFoldBar(1)"; echo "frame"; echo "tap @confirmChoice"; }
toTest() { toDuration; echo "tap @pickDuration(15)"; echo "tap @startTest"; echo "frame"; }
playTest() {
  toTest
  local i
  for i in $(seq 0 $((8 + 3 * ${1:-0}))); do echo "tap itemSquares[$i]"; echo "tap answerField"; echo "type suis"; done
  echo "tap @askHandIn"; echo "tap @handIn"
}
toViewer() { echo "tap @openReference"; echo "tap @goToVerbs($1)"; echo "tap \"$2\""; echo "frame"; }

state() {  # NAME STORE COMMANDS...
  local name="$1" dir="$2"; shift 2
  wanted "$name" || return 0
  local size
  for size in "${sizes[@]}"; do
    local w="${size%x*}" h="${size#*x}"
    local fresh
    fresh="$(mktemp -d)"
    [ -n "$dir" ] && cp -r "$dir"/. "$fresh"/
    local answers
    answers="$({ printf '%s\n' "$@"; echo "frames 15"; echo "screenshot $out/$name-$size.png"; echo quit; } |
      "$app" --drive --seed 3 --store "$fresh" --screen "${w}x${h}" --now "2021-03-08 10:00")"
    rm -rf "$fresh"
    if grep -q '^error' <<<"$answers"; then
      echo "$name at $size: $(grep '^error' <<<"$answers" | head -1)" >&2
    fi
  done
  echo "$name"
}

wanted() {
  [ -z "${ONLY:-}" ] && return 0
  local word IFS=$' \t\n'
  for word in $ONLY; do [[ "$1" == "$word"* ]] && return 0; done
  return 1
}

lines() { "$@" | tr '\n' '\036'; }
play() {
  local name="$1" dir="$2" cmds
  shift 2
  IFS=$'\036' read -r -a cmds <<<"$(lines "$@")"
  state "$name" "$dir" "${cmds[@]}"
}

if wanted results; then seed_results; fi

play home "" echo frame
play home-credits "" echo "tap @toggleInfo"
play reference-picker "" echo "tap @openReference"
play reference-list-auxiliaires "" eval 'echo "tap @openReference"; echo "tap @goToVerbs(0)"'
play reference-list-er "" eval 'echo "tap @openReference"; echo "tap @goToVerbs(1)"'
play reference-list-autres "" eval 'echo "tap @openReference"; echo "tap @goToVerbs(2)"'
play reference-viewer-etre "" toViewer 0 être
play reference-viewer-parler "" toViewer 1 parler
play reference-viewer-aller "" toViewer 2 aller
play setup-mode "" toTraining
play setup-count "" toCount 0
play setup-picker-folded "" toPicker 0
play setup-picker-unfolded "" eval 'toPicker 0; echo "tap @toggleVerbList"'
play setup-picker-warning "" eval 'toPicker 0; echo "tap @toggleAllTenses"; echo "tap @confirmChoice"'
play setup-picker-test "" toTestPicker
play setup-duration "" toDuration
play setup-duration-confirm "" eval 'toDuration; echo "tap @pickDuration(15)"'
play stage-flat "" toStage 0
play stage-flat-answered "" eval 'toStage 0; echo "tap optionLabels[0]"'
play stage-flat-leave "" eval 'toStage 0; echo "tap @askLeave"'
play stage-flat-end "" eval 'toStage 0; for i in 1 2 3 4 5; do echo "tap optionLabels[0]"; echo "frames 90"; echo "tap continueButton"; echo "frames 90"; done'
play stage-flat-question "" eval 'toStage 0; for i in 1 2 3 4 5; do echo "tap optionLabels[0]"; echo "frames 90"; echo "tap continueButton"; echo "frames 90"; done; echo "tap endMarkerParent/0"'
play stage-mountain "" toStage 1
play stage-mountain-answered "" eval 'toStage 1; echo "tap optionLabels[0]"'
play stage-mountain-end "" eval 'toStage 1; for i in 1 2 3 4 5; do echo "tap optionLabels[0]"; echo "frames 90"; echo "tap continueButton"; echo "frames 90"; done'
play test-answering "" eval 'toTest; echo "tap answerField"; echo "type suis"'
play test-second-item "" eval 'toTest; echo "tap @nextItem"'
play test-leave "" eval 'toTest; echo "tap @askLeave"'
play test-hand-in "" eval 'toTest; echo "tap @askHandIn"'
play test-timeout "" eval 'toTest; echo "frame 901"; echo "frame"'
play test-grade "" eval 'playTest 0'
play test-review "" eval 'playTest 0; echo "tap @showReview"'
play test-detail "" eval 'playTest 0; echo "tap @showReview"; echo "tap reviewSquareParent/2"'
play results-empty "" echo "tap @openResults"
play results-history "$store/history" echo "tap @openResults"
play results-delete "$store/history" eval 'echo "tap @openResults"; echo "tap @toggleDeletePanel"'
