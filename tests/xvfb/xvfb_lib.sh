# xvfb_lib.sh -- shared steps of the scripts that drive a real window: a private X server, a program
# on it, screenshots, and waiting with a deadline. Sourced with the build folder as the first argument.
set -euo pipefail
build=$1
work=$(mktemp -d)
deadline_seconds=90

unset WAYLAND_DISPLAY
export SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy
# The display libraries that SDL loads and unloads leave leak reports without a name to suppress.
export ASAN_OPTIONS=detect_leaks=0

# Ends everything that the script has started.
stop_all() {
  local started
  started=$(jobs -p)
  kill $started ${xvfb:-} 2>/dev/null || true
  wait 2>/dev/null
  xvfb=""
}
trap 'echo "FAIL: line $LINENO: $BASH_COMMAND" >&2' ERR
trap 'stop_all; rm -rf "$work"' EXIT

fail() {
  echo "FAIL: $*" >&2
  tail -n 20 "$work/output" >&2
  exit 1
}

# wait_for WHAT COMMAND...: repeats the command until it succeeds.
wait_for() {
  local deadline=$((SECONDS + deadline_seconds))
  until "${@:2}"; do
    ((SECONDS < deadline)) || fail "waited in vain for $1"
    sleep 0.05
  done
}

# start_xvfb WIDTH HEIGHT DEPTH: a server on a free display number, which becomes DISPLAY.
start_xvfb() {
  local number
  exec {from_xvfb}< <(exec Xvfb -displayfd 1 -screen 0 "$1x$2x$3" -noreset -nolisten tcp 2>/dev/null)
  xvfb=$!
  read -r -t $deadline_seconds -u "$from_xvfb" number || fail "Xvfb did not start"
  export DISPLAY=:$number
  # Where the 4:3 picture belongs on this screen.
  picture_h=$2
  picture_w=$(($2 * 4 / 3))
  picture_x=$((($1 - picture_w) / 2))
}

# start COMMAND...: runs it in the background, with the signals that a terminal would give it.
start() {
  env --default-signal "$@" >"$work/output" 2>&1 &
  program=$!
}

has_ended() { ! kill -0 $program 2>/dev/null; }

# expect_exit CODE
expect_exit() {
  local code=0
  wait_for "the program to end" has_ended
  wait $program || code=$?
  [ $code = "$1" ] || fail "the program ended with $code, not $1"
}

has_printed() { grep -qE "$1" "$work/output"; }

# point X Y: moves the mouse to that pixel of the frame.
point() { xdotool mousemove $((picture_x + ($1 * picture_h + 599) / 600)) $((($2 * picture_h + 599) / 600)); }

# Takes a screenshot and keeps the picture in it, sampled down to the frame's size.
look() {
  convert x:root -crop "${picture_w}x$picture_h+$picture_x+0" +repage -sample 800x600 -depth 8 \
    "rgb:$work/frame"
}

# pixel X Y: that pixel's colour at the last look, as rrggbb.
pixel() { od -An -tx1 -j $((($2 * 800 + $1) * 3)) -N 3 "$work/frame" | tr -d ' '; }

# The intro's sky, from its bright top to the black below it, across the whole picture.
intro_shows() { look && [[ $(pixel 0 2)$(pixel 799 2) == 00009?00009? && $(pixel 400 70) == 000000 ]]; }

# pointer_shows X Y: the body of the reader's pointer, in either look. It is not drawn during a page change.
pointer_shows() { look && [[ $(pixel $(($1 + 3)) $(($2 + 3))) =~ 8888aa|ddbb77 ]]; }

# click X Y: a quick click in the reader, once the reader is ready for one.
click() {
  point "$1" "$2"
  wait_for "the pointer at $1,$2" pointer_shows "$1" "$2"
  xdotool click 1
}

# page_shows PATTERN: a line of the text area, read as "row:text", matches.
page_shows() { look && "$build/tests/read_text" <"$work/frame" >"$work/text" && grep -qE "$1" "$work/text"; }
