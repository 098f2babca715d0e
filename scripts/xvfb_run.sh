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
"$@"
