#!/usr/bin/env bash
# Starts a zorkun binary under a virtual display of its own and checks that
# its main window's class (WM_CLASS, the second of its two strings) is the
# desktop entry's id and the entry's StartupWMClass, so that a desktop ties
# the window to its launcher, and that the entry asks for the desktop's busy
# feedback while the program starts (StartupNotify=true; Qt ends it as the
# first window shows).
# Usage: scripts/window_class.sh PROGRAM DESKTOP-FILE
set -euo pipefail
program=$1
entry=$2
source "$(dirname "$0")/xvfb.sh"

id=$(basename "$entry" .desktop)
startup_class=$(sed -n 's/^StartupWMClass=//p' "$entry")
if ! grep -qx 'StartupNotify=true' "$entry"; then
  echo "$entry: no StartupNotify=true" >&2
  exit 1
fi
data=$(mktemp -d)
app=
watch=
trap 'kill $app $watch 2>/dev/null || true; stop_xvfb; rm -rf "$data"' EXIT
start_xvfb
unset QT_QPA_PLATFORM WAYLAND_DISPLAY
mkdir -m 700 "$data/run"
# The messages to the root window: a launcher's busy feedback ends with one
# of the startup-notification messages that names its id.
xev -root -event property >"$data/root.log" 2>&1 &
watch=$!
sleep 0.5
DESKTOP_STARTUP_ID=zorkun-check_TIME0 XDG_DATA_HOME=$data XDG_RUNTIME_DIR=$data/run "$program" &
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
for _ in $(seq 50); do
  grep -q '_NET_STARTUP_INFO_BEGIN' "$data/root.log" && break
  sleep 0.1
done
if ! grep -q '_NET_STARTUP_INFO_BEGIN' "$data/root.log"; then
  echo "the program sent no startup-notification message for DESKTOP_STARTUP_ID" >&2
  exit 1
fi
echo "startup notification ended by the program"
