#!/usr/bin/env bash
# Starts a zorkun binary under a virtual display of its own and checks that
# its main window's class (WM_CLASS, the second of its two strings) is the
# desktop entry's id and the entry's StartupWMClass, so that a desktop ties
# the window to its launcher.
# Usage: scripts/window_class.sh PROGRAM DESKTOP-FILE
set -euo pipefail
program=$1
entry=$2
source "$(dirname "$0")/xvfb.sh"

id=$(basename "$entry" .desktop)
startup_class=$(sed -n 's/^StartupWMClass=//p' "$entry")
data=$(mktemp -d)
app=
trap 'kill $app 2>/dev/null || true; stop_xvfb; rm -rf "$data"' EXIT
start_xvfb
unset QT_QPA_PLATFORM WAYLAND_DISPLAY
mkdir -m 700 "$data/run"
XDG_DATA_HOME=$data XDG_RUNTIME_DIR=$data/run "$program" &
app=$!
window=$(timeout 20 xdotool search --sync --onlyvisible --pid "$app" | head -n1) || {
  echo "$program mapped no window within 20 s" >&2
  exit 1
}
wm_class=$(xprop -id "$window" WM_CLASS)
class=$(sed -n 's/^WM_CLASS(STRING) = "[^"]*", "\([^"]*\)"$/\1/p' <<<"$wm_class")
echo "$wm_class; desktop id $id; StartupWMClass=$startup_class"
if [ "$class" != "$id" ] || [ "$startup_class" != "$id" ]; then
  echo "window class \"$class\", desktop id \"$id\" and StartupWMClass \"$startup_class\" differ" >&2
  exit 1
fi
