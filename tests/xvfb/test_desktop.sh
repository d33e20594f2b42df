#!/usr/bin/env bash
# test_desktop.sh -- the program on a wide screen without a sound device, with and without a window
# manager: the error box, switching to another window and back, and the signals.
source "$(dirname "$0")/xvfb_lib.sh"

title="CODED BY BRANTLEFOX :-)"

# Prints the id of the window, when it is on the screen.
window_named() { xwininfo -name "$1" 2>/dev/null | awk '/Window id/ { id = $4 } /IsViewable/ { print id }' | grep .; }
no_window_named() { ! window_named "$1" >/dev/null; }
has_focus() { [ "$(xdotool getwindowfocus getwindowname 2>/dev/null)" = "$1" ]; }

# The box has the keyboard, and its grey is what the screen shows in its corner.
box_shows() {
  has_focus Error || return 1
  local place
  place=$(xwininfo -name Error | awk '/Absolute upper-left/ { printf "+%d", $NF + 3 }')
  [ "$(import -silent -window root -crop "1x1$place" -depth 8 rgb:- | od -An -tx1 | tr -d ' ')" = 383635 ]
}

intro_moves() {
  intro_shows && cp "$work/frame" "$work/before" && intro_shows && ! cmp -s "$work/frame" "$work/before"
}

picture_stands() { look && cp "$work/frame" "$work/before" && look && cmp -s "$work/frame" "$work/before"; }

# Only the intro answers a tune key with the box; the key of the chosen tune does nothing.
box_shows_after_tune_key() {
  box_shows && return
  has_focus Error || xdotool key "F$((RANDOM % 12 + 1))"
  return 1
}

click_ok() {
  local box
  box=$(window_named Error)
  eval "$(xdotool getwindowgeometry --shell "$box")"
  xdotool mousemove --window "$box" $((WIDTH / 2)) $((HEIGHT - 25)) click 1
}

for manager in none openbox; do
  start_xvfb 1920 1080 24
  if [ $manager = openbox ]; then
    openbox --startup "touch $work/managed" >/dev/null 2>&1 &
    wait_for "the window manager" test -e "$work/managed"
  fi
  xdotool mousemove 5 1070

  start SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$work/no/such/folder" "$build/orvante"
  wait_for "the error box ($manager)" box_shows
  for dismiss in "xdotool key Return" "xdotool key Escape" click_ok; do
    $dismiss
    wait_for "the intro after $dismiss ($manager)" intro_moves
    wait_for "the box once more after $dismiss ($manager)" box_shows_after_tune_key
  done
  kill -TERM $program
  expect_exit 143
  wait_for "the box to go with the program ($manager)" no_window_named Error
  wait_for "the window to go ($manager)" no_window_named "$title"

  start "$build/orvante"
  wait_for "the intro ($manager)" intro_moves
  xmessage -title other other 2>/dev/null &
  xdotool windowfocus "$(wait_for "another window" window_named other)"
  wait_for "the frames to stop ($manager)" picture_stands
  xdotool windowraise "$(window_named "$title")" windowfocus "$(window_named "$title")"
  wait_for "the frames to resume ($manager)" intro_moves
  kill -INT $program
  expect_exit 130
  stop_all
done
