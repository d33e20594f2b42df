#!/usr/bin/env bash
# screenshots.sh BUILD_FOLDER -- takes the README's pictures from the running program, into docs/.
# Needs a build with the tests, as test.sh leaves it.
root=$(dirname "$0")/../..
source "$root/tests/xvfb/xvfb_lib.sh"

# The upper rows of the analyzer are lit in several places.
analyzer_is_lively() { look && (($(od -An -v -tu1 -w3 -j $(((138 * 800 + 158) * 3)) -N 1440 "$work/frame" | awk '$1 + $3 > 100' | wc -l) >= 33)); }

# photograph NAME SECONDS COMMAND: lets the scrollers get going, then keeps the first look that the command likes.
photograph() {
  sleep "$2"
  wait_for "a good moment" "$3"
  convert -size 800x600 -depth 8 "rgb:$work/frame" -strip "$root/docs/$1.png"
}

start_xvfb 800 600 24
start "$build/orvante"
wait_for "the intro" intro_shows
photograph intro 22 intro_shows

xdotool key Escape
click 80 75 # CHARTS
click 300 66
wait_for "the monthly chart" page_shows 'Kestrel Foundry\.'
point 560 90
photograph grunge 5 analyzer_is_lively

click 300 102
wait_for "the release statistics" page_shows 'RELEASES BY'
point 756 108
wait_for "the end of the page change" pointer_shows 756 108
xdotool key F2
photograph carbon 13 analyzer_is_lively
