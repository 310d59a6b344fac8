# Sourced by the smoke test and the idle benchmark: starts a virtual X display and the real app
# in its window there, with a home of its own so the learner's stored results are never
# touched, and with --verbose: the window is found by its info line "first frame shown", which
# a floor (bench/floors) writes too and where it ignores the option. Needs $work (a scratch folder the caller removes, with a trap that kills $app_pid
# and $xvfb_pid). Sets xvfb_pid, app_pid and wid (the window's id); exits when no window shows.
start_window_under_xvfb() {
  local app="$1" title="${2:-^Tempora\$}"
  # Xvfb takes the first free display and writes its number, so runs side by side (a test
  # suite, several benchmarks) never share a display or find each other's windows.
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/xvfb.display" \
    >"$work/xvfb.log" 2>&1 &
  xvfb_pid=$!
  for _ in $(seq 100); do [ -s "$work/xvfb.display" ] && break; sleep 0.05; done
  [ -s "$work/xvfb.display" ] || { echo "Xvfb did not start"; cat "$work/xvfb.log"; exit 1; }
  export DISPLAY=":$(head -n1 "$work/xvfb.display")"
  for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done

  export HOME="$work/home" XDG_DATA_HOME="$work/data"
  mkdir -p "$HOME" "$XDG_DATA_HOME"
  SDL_AUDIODRIVER=dummy "$app" --verbose >"$work/app.log" 2>&1 &
  app_pid=$!
  # The window is looked for once its first frame is shown: SDL may make the window again
  # for the renderer it opens, and the first window's id would then name nothing.
  wid=""
  for _ in $(seq 100); do
    if grep -q "first frame shown" "$work/app.log"; then
      wid=$(xdotool search --name "$title" 2>/dev/null | head -n1 || true)
      [ -n "$wid" ] && break
    fi
    sleep 0.1
  done
  [ -n "$wid" ] || { echo "the window never appeared"; cat "$work/app.log"; exit 1; }
}
