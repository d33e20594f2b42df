#!/usr/bin/env bash
# test_program.sh -- a walk through the real program as a user would take it, on a wide screen, with
# the sound going into a file; then the short ways out, and a start without a display.
source "$(dirname "$0")/xvfb_lib.sh"
sound=$work/sound

# sounds_like module|tune NUMBER: the sound device got the opening of that piece.
sounds_like() {
  local wav=$work/$1$2.wav
  [ -e "$wav" ] || "$build/render_music" "$1" "$2" 3 "$wav"
  "$build/tests/same_sound" "$sound" "$wav"
}

finds_tune() {
  for tune in {1..12}; do
    sounds_like tune "$tune" && return
  done
  return 1
}

sound_device_closed() { ! find "/proc/$program/fd" -lname "$sound" 2>/dev/null | grep -q .; }

pixel_is() { look && [ "$(pixel "$1" "$2")" = "$3" ]; }

start_program() {
  start SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$sound" "$build/orvante"
  wait_for "the intro" intro_shows
}

start_xvfb 1920 1200 24
start_program
wait_for "one of the twelve tunes" finds_tune
other_tune=$((tune % 12 + 1))
xdotool key "F$other_tune"
wait_for "tune $other_tune" sounds_like tune $other_tune

xdotool click 1
wait_for "the editorial" page_shows '^367: Welcome to issue 44\.'
wait_for "module 1" sounds_like module 1

# The wheel moves the text by four lines of 12 rows, an arrow key by half a line in each frame
# that sees it down: on a busy machine even a tap may last for several.
xdotool click 5 click 5
wait_for "two notches down" page_shows '^271: Welcome to issue 44\.'
xdotool click 4
wait_for "one notch up" page_shows '^319: Welcome to issue 44\.'
xdotool key --delay 0 Down
wait_for "half a line down, or more" page_shows '^(2..|30.|313): Welcome to issue 44\.'

click 300 78
wait_for "the credits" page_shows ': Harlan Dusk writes the editorial'
click 80 75 # CHARTS
click 300 66
wait_for "the monthly chart" page_shows ': 1\. Kestrel Foundry\.+ 156\.3 '
click 700 100 # HELP
wait_for "the help page" page_shows ': You found the HELP button'
click 700 75 # RULES
wait_for "the rules" page_shows ': WHAT WE COUNT'

point 783 210
wait_for "the end of the page change" pointer_shows 783 210
xdotool key End
wait_for "the end of the rules" page_shows 'what Ysolde says\.'
xdotool mousedown 1
point 760 335
wait_for "the middle of the rules" page_shows ': REJECTED: SOMEBODY ELSE GOT THERE'
xdotool mouseup 1

wait_for "the text area of Grunge" pixel_is 25 400 000000
xdotool key F2
wait_for "the text area of Carbon" pixel_is 25 400 040204

click 100 141 # MUSIC 2
wait_for "module 2" sounds_like module 2
click 730 58 # MUTE
wait_for "silence" sound_device_closed
rm "$sound"
click 730 58
wait_for "module 2 from its beginning" sounds_like module 2
click 60 58 # QUIT
expect_exit 0

start_program
xdotool key --delay 0 Escape
wait_for "the editorial after Escape" page_shows 'Welcome to issue 44\.'
xdotool key --delay 0 Escape
expect_exit 0

rm "$sound"
start -u DISPLAY -u SDL_VIDEODRIVER -u XDG_RUNTIME_DIR SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$sound" "$build/orvante"
expect_exit 255
[ ! -e "$sound" ] && [ ! -s "$work/output" ] || fail "without a display the program was not silent"
