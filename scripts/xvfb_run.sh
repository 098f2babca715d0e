#!/usr/bin/env bash
# Runs a test binary on an X server of its own (Xvfb), through Qt's xcb
# platform without X shared memory, as the program draws.
# Usage: scripts/xvfb_run.sh BINARY [ARGS...]
set -euo pipefail
source "$(dirname "$0")/xvfb.sh"
trap stop_xvfb EXIT
start_xvfb
unset WAYLAND_DISPLAY
export QT_QPA_PLATFORM=xcb QT_XCB_NO_MITSHM=1
# Under AddressSanitizer: xkbcommon-x11 1.5 (Debian 12), which Qt's xcb
# platform calls as it connects, gives strndup a length that reaches past the
# end of the X reply holding a name (the name's NUL ends the copy in time),
# which the sanitizer's strict string checks report at every connection.
if [ -n "${ASAN_OPTIONS:-}" ]; then
  export ASAN_OPTIONS=$ASAN_OPTIONS:strict_string_checks=0
fi
"$@"
