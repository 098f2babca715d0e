#!/usr/bin/env bash
# Opens the Save As dialog of a zorkun binary under a virtual display of its
# own, once as the desktop's own dialog (a GNOME desktop: GTK's dialog
# through Qt's GTK platform theme) and once as Qt's own, and checks the
# title each dialog window shows (_NET_WM_NAME). Cancels each dialog.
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
expected="Сохранить как"
failed=0

# The titled windows of the program, one "id name" a line.
titled() {
  local id
  for id in $(xdotool search --onlyvisible --pid "$app" 2>/dev/null); do
    printf '%s %s\n' "$id" "$(xdotool getwindowname "$id")"
  done
}

for theme in gtk3 none; do
  XDG_DATA_HOME=$data XDG_RUNTIME_DIR=$data/run XDG_CURRENT_DESKTOP=GNOME QT_QPA_PLATFORMTHEME=$theme \
    "$program" 2>/dev/null &
  app=$!
  main=$(timeout 20 xdotool search --sync --onlyvisible --pid "$app" --name "Зоркун квадратных" | head -n1)
  xdotool windowfocus --sync "$main"
  # "Подробное решение" (Alt+О), then Tab to Да and Return.
  xdotool key --delay 100 alt+Cyrillic_o
  detail=$(timeout 20 xdotool search --sync --onlyvisible --pid "$app" --name "Подробное решение" | head -n1)
  xdotool windowfocus --sync "$detail"
  xdotool key --delay 100 Tab Return
  # The dialog: a new window of the program that is neither of the two.
  dialog=
  for _ in $(seq 100); do
    dialog=$(titled | grep -v -e "^$main " -e "^$detail " | head -n1 || true)
    if [ -n "$dialog" ]; then
      sleep 0.5 # until the title is set, if it is set after mapping
      dialog=$(titled | grep "^${dialog%% *} ")
      break
    fi
    sleep 0.1
  done
  name=${dialog#* }
  echo "$theme: dialog window \"${name}\""
  if [ -z "$dialog" ] || [ "$name" != "$expected" ]; then
    echo "$theme: the Save As dialog's title is \"$name\", not \"$expected\"" >&2
    failed=1
  fi
  kill "$app" 2>/dev/null || true
  wait "$app" 2>/dev/null || true
  app=
done
exit $failed
