#!/usr/bin/env bash
# test_window.sh -- the framebuffer window in a real X window at 24 and 16 bits: the picture on
# the screen matches the frame, and mouse, wheel and keys from xdotool reach the program.
set -euo pipefail
build=$1
source "$(dirname "$0")/xvfb_lib.sh"
work=$(mktemp -d)
PROBE_PID=""
trap '[ -n "$PROBE_PID" ] && kill $PROBE_PID 2>/dev/null; stop_xvfb; rm -rf "$work"' EXIT

run_depth() {
  local depth=$1 fuzz=$2 format=$3 out=$work/out$1.txt
  start_xvfb "$depth"
  SDL_VIDEODRIVER=x11 "$build/tests/window_probe" "$work/expected.ppm" >"$out" 2>"$work/err$depth.txt" &
  PROBE_PID=$!
  wait_for_line "$out" '^ready' 15 || fail "the probe did not start at depth $depth"

  grep -q "^format $format\$" "$out" || fail "depth $depth: expected the format $format, got $(grep ^format "$out")"
  import -window root "$work/shot$depth.png"
  local differing
  differing=$(compare -metric AE -fuzz "$fuzz" "$work/shot$depth.png" "$work/expected.ppm" null: 2>&1 || true)
  [ "$differing" = "0" ] || fail "depth $depth: $differing pixels differ from the frame"

  xdotool mousemove 123 456
  wait_for_line "$out" '^mouse 123 456 left 0' || fail "mouse move at depth $depth"
  xdotool mousedown 1
  wait_for_line "$out" '^mouse 123 456 left 1' || fail "left button down at depth $depth"
  xdotool mouseup 1
  wait_for_line "$out" '^mouse 123 456 left 0 wheel 0' || fail "left button up at depth $depth"
  xdotool click 4
  wait_for_line "$out" 'left 0 wheel 1$' || fail "wheel away from the user at depth $depth"
  xdotool click 5 click 5
  wait_for_line "$out" 'left 0 wheel -1$' || fail "wheel toward the user at depth $depth"
  xdotool key Down
  wait_for_line "$out" '^key 40 (1|32769)$' || fail "Down key at depth $depth"
  xdotool key F12
  wait_for_line "$out" '^key 123 (1|32769)$' || fail "F12 key at depth $depth"
  xdotool keydown Escape
  wait_for_line "$out" '^key 27 32769$' || fail "Escape at depth $depth"
  xdotool keyup Escape
  wait $PROBE_PID || fail "the probe did not end cleanly at depth $depth"
  PROBE_PID=""
  stop_xvfb
}

run_depth 24 0% "32 FF0000 FF00 FF"
run_depth 16 3.2% "16 F800 7E0 1F"
echo "window test passed at 24 and 16 bits"
