# xvfb_lib.sh -- shared steps of the window tests: a private X server, waiting for output lines.

# start_xvfb DEPTH: starts Xvfb at 800x600xDEPTH on a free display number, exports DISPLAY.
start_xvfb() {
  local depth=$1 n
  for n in $(seq 90 140); do
    [ -e /tmp/.X11-unix/X$n ] || [ -e /tmp/.X$n-lock ] && continue
    Xvfb :$n -screen 0 800x600x$depth -noreset -nolisten tcp >/dev/null 2>&1 &
    XVFB_PID=$!
    for _ in $(seq 50); do
      if xdpyinfo -display :$n >/dev/null 2>&1; then
        export DISPLAY=:$n
        return 0
      fi
      kill -0 $XVFB_PID 2>/dev/null || break
      sleep 0.1
    done
    kill $XVFB_PID 2>/dev/null
  done
  echo "could not start Xvfb" >&2
  return 1
}

stop_xvfb() {
  if [ -n "${XVFB_PID:-}" ]; then
    kill $XVFB_PID 2>/dev/null || true
    wait $XVFB_PID 2>/dev/null || true
    XVFB_PID=""
  fi
}

# wait_for_line FILE PATTERN [SECONDS]: waits until a line of FILE matches PATTERN.
wait_for_line() {
  local file=$1 pattern=$2 seconds=${3:-10} i
  for i in $(seq $((seconds * 20))); do
    grep -qE "$pattern" "$file" 2>/dev/null && return 0
    sleep 0.05
  done
  echo "timed out waiting for '$pattern' in $file:" >&2
  tail -n 20 "$file" >&2
  return 1
}

fail() {
  echo "FAIL: $*" >&2
  exit 1
}
