#!/usr/bin/env bash
# test_program.sh -- the whole program: without a display it ends at once with -1; under Xvfb it
# shows the editorial, scrolls with the wheel and the Down key, and Escape ends it with 0.
set -euo pipefail
build=$1
source "$(dirname "$0")/xvfb_lib.sh"
work=$(mktemp -d)
PROGRAM_PID=""
trap '[ -n "$PROGRAM_PID" ] && kill $PROGRAM_PID 2>/dev/null; stop_xvfb; rm -rf "$work"' EXIT

# No display at all: exit code -1 (255) straight away, before any sound.
set +e
env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER SDL_AUDIODRIVER=dummy timeout 20 "$build/orvante" \
  >"$work/nodisplay.txt" 2>&1
code=$?
set -e
[ "$code" = 255 ] || fail "without a display the program ended with $code, not -1"

# text_area_is LINE PIXEL...: the screen's text area matches the page drawn at one of the
# given scroll positions (pairs of line and pixel offset), within a few seconds.
text_area_is() {
  local tries
  for tries in $(seq 40); do
    import -window root "$work/shot.png"
    convert "$work/shot.png" -crop 800x377+0+193 +repage "$work/area.ppm"
    local pairs=("$@") i
    for ((i = 0; i < ${#pairs[@]}; i += 2)); do
      "$build/tests/render_text_area" 11 "${pairs[i]}" "${pairs[i+1]}" "$work/want.ppm"
      if [ "$(compare -metric AE "$work/area.ppm" "$work/want.ppm" null: 2>&1 || true)" = "0" ]; then
        MATCHED="${pairs[i]} ${pairs[i+1]}"
        return 0
      fi
    done
    sleep 0.25
  done
  return 1
}

start_xvfb 24
SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy "$build/orvante" >"$work/out.txt" 2>&1 &
PROGRAM_PID=$!

text_area_is 0 0 || fail "the editorial is not on the screen at its top"
xdotool click 5 click 5
text_area_is 8 0 || fail "two wheel turns toward the user did not move the page by 8 lines"
xdotool click 4
text_area_is 4 0 || fail "a wheel turn away from the user did not move the page back by 4 lines"
# A Down press moves the text by 6 pixels in each frame that sees it.
xdotool key Down
text_area_is 5 6 5 12 6 6 6 12 || fail "the Down key did not scroll"
# Escape counts when it is down at the frame's poll and went down since the last one: hold it
# as a person does, not for a few milliseconds between two frames.
xdotool keydown Escape
sleep 0.2
xdotool keyup Escape
set +e
wait $PROGRAM_PID
code=$?
set -e
PROGRAM_PID=""
[ "$code" = 0 ] || fail "Escape ended the program with $code, not 0"
echo "program test passed"
