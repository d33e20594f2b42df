#!/usr/bin/env bash
# test_window.sh -- the framebuffer window in a real X window: the picture on the screen matches the
# frame at 24 and 16 bits and on a wide screen, and mouse, wheel and keys reach the program.
source "$(dirname "$0")/xvfb_lib.sh"

picture_matches() {
  import -silent -window root "$work/shot.ppm"
  compare -metric AE -fuzz "$1" "$work/shot.ppm" "$work/expected.ppm" null: 2>/dev/null
}

# expect_report PATTERN XDOTOOL_ARGUMENT...
expect_report() {
  xdotool "${@:2}"
  wait_for "'$1' after ${*:2}" has_printed "$1"
}

# start_probe WIDTH HEIGHT DEPTH FORMAT
start_probe() {
  start_xvfb "$1" "$2" "$3"
  start "$build/tests/window_probe" "$work/expected.ppm"
  wait_for "the format $4" has_printed "^format $4\$"
}

for case in "24 0% 32 FF0000 FF00 FF" "16 3.2% 16 F800 7E0 1F"; do
  read -r depth fuzz format <<<"$case"
  start_probe 800 600 "$depth" "$format"
  wait_for "the frame at $depth bits" picture_matches "$fuzz"
  expect_report '^mouse 123 456 left 0' mousemove 123 456
  expect_report '^mouse 123 456 left 1' click 1
  expect_report 'left 0 wheel 1$' click 4
  expect_report 'left 0 wheel -1$' click 5 click 5
  expect_report '^key 40 32769$' key --delay 0 Down
  expect_report '^key 123 32769$' key --delay 0 F12
  expect_report '^key 27 32769$' key --delay 0 Escape
  expect_exit 0
  stop_all
done

# A wide screen without a window manager: the probe's red grows to the right, its green downwards.
corners_show() { look && [[ $(pixel 0 0)-$(pixel 799 0)-$(pixel 0 599)-$(pixel 799 599) == 0000??-f?00??-00f???-f?f??? ]]; }
start_probe 1920 1080 24 "32 FF0000 FF00 FF"
wait_for "all four corners of the frame" corners_show
expect_report '^mouse 100 500 ' mousemove 421 901
expect_report '^mouse 0 100 ' mousemove 100 181
expect_report '^mouse 799 200 ' mousemove 1900 361
