#!/usr/bin/env bash
# screenshots.sh BUILD_FOLDER -- takes the README's pictures from the running program, into docs/.
# Needs a build with the tests, as test.sh leaves it.
root=$(dirname "$0")/../..
source "$root/tests/xvfb/xvfb_lib.sh"

# photograph NAME SECONDS: lets the scrollers and the music get going first.
photograph() {
  sleep "$2"
  import -silent -window root -strip -define png:compression-level=9 "$root/docs/$1.png"
}

start_xvfb 800 600 24
start "$build/orvante"
wait_for "the intro" intro_shows
photograph intro 25

xdotool key Escape
click 80 75 # CHARTS
click 300 66
wait_for "the monthly chart" page_shows 'Kestrel Foundry\.'
point 560 90
photograph grunge 20

click 300 102
wait_for "the release statistics" page_shows 'RELEASES BY'
point 745 104
wait_for "the end of the page change" pointer_shows 745 104
xdotool key F2
photograph carbon 10
