# xvfb_lib.sh -- shared steps of the window tests: a private X server, waiting for output lines.

# The display libraries that SDL loads and unloads leave leak reports without a name to suppress.
export ASAN_OPTIONS=detect_leaks=0

# start_xvfb DEPTH: starts Xvfb at 800x600xDEPTH on a free display number, exports DISPLAY.
start_xvfb() {
  local number
  exec {xvfb_output}< <(exec Xvfb -displayfd 1 -screen 0 "800x600x$1" -noreset -nolisten tcp 2>/dev/null)
  XVFB_PID=$!
  read -r -t 60 -u "$xvfb_output" number || fail "could not start Xvfb"
  export DISPLAY=:$number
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
