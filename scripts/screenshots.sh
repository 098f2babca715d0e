#!/usr/bin/env bash
# Makes the README's screenshots of the four windows: builds the program,
# starts it under a virtual display with a window manager, solves two
# equations and opens each window from the keyboard and the menu, as a user
# would, and saves each window with its frame in docs/screenshots/ (or the
# folder given). Two runs at once do not collide: each has a display of its
# own, and they take turns at the build.
# ZORKUN_SCALE=2 makes them at twice the pixel density (QT_SCALE_FACTOR),
# on a screen twice as large.
# Usage: [ZORKUN_SCALE=2] scripts/screenshots.sh [FOLDER]
set -euo pipefail
scale=${ZORKUN_SCALE:-1}
out=${1:+$(realpath -m "$1")}
cd "$(dirname "$0")/.."
out=${out:-docs/screenshots}
scripts/deps.sh run xvfb xauth xdotool imagemagick openbox x11-utils
mkdir -p build
(
  flock 9
  cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release -DZORKUN_TESTS=OFF >/dev/null
  cmake --build build/release --target zorkun -j"$(nproc)"
) 9>build/release.lock

mkdir -p "$out"
source scripts/xvfb.sh
data=$(mktemp -d)
app= wm=
trap 'kill $app $wm 2>/dev/null || true; stop_xvfb; rm -rf "$data"' EXIT
start_xvfb $((800 * scale))x$((600 * scale))x24
openbox >/dev/null 2>&1 &
wm=$!
sleep 1

XDG_DATA_HOME=$data LANG=C.UTF-8 QT_SCALE_FACTOR=$scale build/release/start/zorkun &
app=$!

window() { xdotool search --sync --onlyvisible --name "$1" | head -1; }
shot() { # window title, file name
  local id
  id=$(window "$1")
  xdotool windowactivate --sync "$id" 2>/dev/null || true
  sleep 0.5
  import -frame -window "$id" "$out/$2"
  echo "$out/$2"
}
keys() { xdotool key --delay 60 "$@"; }
type_text() { xdotool type --delay 60 -- "$1"; }

main=$(window "Зоркун квадратных")
xdotool windowactivate --sync "$main"
# Clicks go to the design's places, in pixels of the client area, which lies
# below the menu bar.
eval "$(xdotool getwindowgeometry --shell "$main")"
menu_h=$((HEIGHT - 218 * scale))
click() { xdotool mousemove --window "$main" $(($1 * scale)) $(($2 * scale + menu_h)) click 1; sleep 0.2; }
enter() { click "$1" "$2"; keys ctrl+a; type_text "$3"; }
solve() { click 200 148; }
# x² − 3x + 2 = 0, then x² + 2x + 5 = 0 in complex mode, and the clock on.
enter 56 49 1; enter 168 49 3; keys Home minus; enter 280 49 2; solve
click 26 158
enter 168 49 2; enter 280 49 5; solve
click 26 191
sleep 1.2
shot "Зоркун квадратных" main-window.png

click 236 180 # detailed solution
shot "Подробное решение" detail-window.png
xdotool windowactivate --sync "$(window "Подробное решение")"
keys alt+F4 # closing from the frame brings the main window back
main=$(window "Зоркун квадратных")
xdotool windowactivate --sync "$main"

# The menu: "файл" at the left of the bar, "  О программе" beside it.
xdotool mousemove --window "$main" $((16 * scale)) $((10 * scale)) click 1; sleep 0.3; keys Down Return
shot "Формулы" formulas-window.png
xdotool windowactivate --sync "$main"
xdotool mousemove --window "$main" $((80 * scale)) $((10 * scale)) click 1
shot "О программе" about-window.png

