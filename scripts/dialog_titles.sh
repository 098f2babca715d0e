#!/usr/bin/env bash
# Opens the dialogs of a zorkun binary under a virtual display of its own,
# once on a GNOME desktop (GTK's dialogs through Qt's GTK platform theme)
# and once with Qt's own, and checks the title each dialog window shows
# (_NET_WM_NAME): the refusal box of Solve (1, 1, 1 has no real roots) and
# the Save As dialog, which is cancelled.
# Usage: scripts/dialog_titles.sh PROGRAM
set -euo pipefail
program=$1
source "$(dirname "$0")/xvfb.sh"
data=$(mktemp -d)
app=
trap 'kill $app 2>/dev/null || true; stop_xvfb; rm -rf "$data"' EXIT
start_xvfb
unset QT_QPA_PLATFORM WAYLAND_DISPLAY
mkdir -m 700 "$data/run"
failed=0

# The titled windows of the program, one "id name" a line.
titled() {
  local id
  for id in $(xdotool search --onlyvisible --pid "$app" 2>/dev/null); do
    printf '%s %s\n' "$id" "$(xdotool getwindowname "$id")"
  done
}

# Waits for a window of the program that is none of its two windows (by
# title: the main window and b), checks its title, and leaves its id in
# $found.
check_dialog() { # title
  local expected=$1 dialog= name
  for _ in $(seq 200); do
    dialog=$(titled | grep -v -e ' Зоркун квадратных  уравнений 1.3$' -e ' Подробное решение$' | head -n1 || true)
    if [ -n "$dialog" ]; then
      sleep 0.5 # until the title is set, if it is set after mapping
      dialog=$(titled | grep "^${dialog%% *} " || true)
      break
    fi
    sleep 0.1
  done
  name=${dialog#* }
  found=${dialog%% *}
  echo "$theme: dialog window \"$name\""
  if [ -z "$dialog" ] || [ "$name" != "$expected" ]; then
    echo "$theme: the dialog's title is \"$name\", not \"$expected\"" >&2
    failed=1
  fi
}

for theme in gtk3 none; do
  XDG_DATA_HOME=$data XDG_RUNTIME_DIR=$data/run XDG_CURRENT_DESKTOP=GNOME QT_QPA_PLATFORMTHEME=$theme \
    "$program" 2>/dev/null &
  app=$!
  main=$(timeout 20 xdotool search --sync --onlyvisible --pid "$app" --name "Зоркун квадратных" | head -n1)
  xdotool windowfocus --sync "$main"
  # 1, 1, 1 and Solve (Tab past x1, x2 and the complex mode); the refusal.
  xdotool type --delay 100 1; xdotool key Tab; xdotool type --delay 100 1; xdotool key Tab
  xdotool type --delay 100 1; xdotool key --delay 100 Tab Tab Tab Tab Return
  check_dialog "Зоркун квадратных уровнений 1.3"
  if [ -n "$found" ]; then xdotool windowfocus --sync "$found" key Return; fi
  sleep 0.5
  xdotool windowfocus --sync "$main"
  # "Подробное решение" (Alt+О), then Tab to Да and Return.
  xdotool key --delay 100 alt+Cyrillic_o
  detail=$(timeout 20 xdotool search --sync --onlyvisible --pid "$app" --name "Подробное решение" | head -n1)
  xdotool windowfocus --sync "$detail"
  xdotool key --delay 100 Tab Return
  check_dialog "Сохранить как"
  kill "$app" 2>/dev/null || true
  wait "$app" 2>/dev/null || true
  app=
done
exit $failed
