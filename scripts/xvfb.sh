# Sourced by the scripts and tests that need an X display.
#
# start_xvfb [WIDTHxHEIGHTxDEPTH]
#   Starts Xvfb on a display number it picks itself (-displayfd), so that two
#   runs at once, or a desktop already on some number, never collide; waits
#   until the server accepts clients, exports DISPLAY and sets XVFB_PID. The
#   server does not reset when its last client leaves (-noreset): a client
#   connecting just then would be dropped.
#   Xvfb's own messages go to $XVFB_LOG (default: discarded).
# stop_xvfb
#   Ends the server that start_xvfb started.

start_xvfb() {
  local screen=${1:-1024x768x24} fd number
  # Xvfb writes the display number to the given descriptor once it is ready.
  exec {fd}< <(exec Xvfb -displayfd 1 -screen 0 "$screen" -noreset -nolisten tcp 2>"${XVFB_LOG:-/dev/null}")
  XVFB_PID=$!
  if ! read -r -t 30 -u "$fd" number; then
    exec {fd}<&-
    stop_xvfb
    echo "Xvfb did not start${XVFB_LOG:+ (see $XVFB_LOG)}" >&2
    return 1
  fi
  exec {fd}<&-
  export DISPLAY=:$number
}

stop_xvfb() {
  if [ -n "${XVFB_PID:-}" ]; then
    kill "$XVFB_PID" 2>/dev/null || true
    wait "$XVFB_PID" 2>/dev/null || true
    XVFB_PID=
  fi
}
