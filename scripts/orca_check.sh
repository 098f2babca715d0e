#!/usr/bin/env bash
# Checks that a screen reader really speaks what the windows show: runs the
# program with Orca on a session bus and a virtual display of their own,
# types 1, -3 and 2 into the coefficient boxes, solves with the keyboard, and
# looks for both roots in what Orca sent to speech. Then it opens the
# detailed solution (Alt+О) and reads it line by line (Down), looking for the
# discriminant's value and both roots at the ends of their lines; closes it
# from its frame; Clear and a refusal (1, 1, 1 has no real roots); and opens
# the formulas and the About window from the menu bar (Alt, as GTK's menus
# open), looking for both formulas and for the program's name and author.
# Each step is printed with what Orca said after it.
#
# Speech goes to speech-dispatcher, whose only module is a generic one whose
# command appends each text to a file instead of speaking it; libao's null
# driver takes any sound. Installs Orca and speech-dispatcher if missing (a
# large package set: the test command does not run this).
# Usage: scripts/orca_check.sh    (exit status 0 when all of it was spoken)
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh run xvfb openbox xdotool x11-utils at-spi2-core dbus dbus-x11 \
  orca speech-dispatcher python3-speechd libao4
mkdir -p build
(
  flock 9
  cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release -DZORKUN_TESTS=OFF >/dev/null
  cmake --build build/release --target zorkun -j"$(nproc)" >/dev/null
) 9>build/release.lock

home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
spoken=$home/spoken.txt
: >"$spoken"
mkdir -p "$home/config/speech-dispatcher/modules" "$home/data" "$home/run"
chmod 700 "$home/run"
cat >"$home/config/speech-dispatcher/speechd.conf" <<CONF
AddModule "capture" "sd_generic" "capture.conf"
DefaultModule capture
AudioOutputMethod "libao"
LogLevel 2
CONF
cat >"$home/config/speech-dispatcher/modules/capture.conf" <<CONF
GenericExecuteSynth "printf '%s\\\\n' \\'\$DATA\\' >>$spoken"
GenericLanguage "en" "english" "utf-8"
GenericLanguage "ru" "russian" "utf-8"
AddVoice "en" "MALE1" "capture"
AddVoice "ru" "MALE1" "capture"
DefaultVoice "capture"
CONF
echo "default_driver=null" >"$home/.libao"

export HOME=$home XDG_CONFIG_HOME=$home/config XDG_DATA_HOME=$home/data XDG_RUNTIME_DIR=$home/run
export LANG=C.UTF-8 NO_AT_BRIDGE=0 GTK_MODULES= SPOKEN=$spoken PROGRAM=$PWD/build/release/start/zorkun
dbus-run-session -- bash -c '
  set -euo pipefail
  source scripts/xvfb.sh
  pids=()
  trap "kill \${pids[*]} 2>/dev/null || true; stop_xvfb" EXIT
  start_xvfb 800x600x24
  openbox >/dev/null 2>&1 & pids+=($!)
  /usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 & pids+=($!)
  sleep 1
  orca --replace >"$HOME/orca.log" 2>&1 & pids+=($!)
  sleep 3
  QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_QPA_PLATFORM=xcb "$PROGRAM" & pids+=($!)
  window=$(xdotool search --sync --onlyvisible --name "Зоркун квадратных" | head -1)
  xdotool windowactivate --sync "$window"
  sleep 3

  said() { # what Orca said since the last call, after a pause to speak it
    sleep 3
    local seen lines
    seen=$(cat "$SPOKEN.seen" 2>/dev/null || echo 0)
    lines=$(wc -l <"$SPOKEN")
    tail -n +"$((seen + 1))" "$SPOKEN"
    echo "$lines" >"$SPOKEN.seen"
  }
  keys() { xdotool key --delay 150 "$@"; }
  said >/dev/null
  # 1, -3 and 2 (a lone "-" is blanked: the sign goes before the 3 typed);
  # Tab past x1, x2 and the complex mode to Solve; Return.
  xdotool type --delay 150 1; keys Tab; xdotool type --delay 150 3; keys Home minus End Tab
  xdotool type --delay 150 2; keys Tab Tab Tab Tab
  said >/dev/null
  keys Return
  after_solve=$(said)
  printf "== Orca after Solve:\n%s\n" "$after_solve"

  # The detailed solution, its lines one by one; closed from its frame, it
  # keeps the log, and the main window comes back with Solve focused.
  keys alt+Cyrillic_o
  detail=$(xdotool search --sync --onlyvisible --name "Подробное решение" | head -1)
  xdotool windowactivate --sync "$detail"
  printf "== Orca on opening the detailed solution:\n%s\n" "$(said)"
  detail_lines=""
  for line in 1 2 3 4 5 6; do
    keys Down
    spoken_line=$(said)
    printf "== Orca after Down %s:\n%s\n" "$line" "$spoken_line"
    detail_lines=$(printf "%s\n%s" "$detail_lines" "$spoken_line")
  done
  keys alt+F4
  xdotool windowactivate --sync "$window"
  said >/dev/null

  keys Tab Return # Clear, next to Solve, which kept the focus
  printf "== Orca after Clear:\n%s\n" "$(said)"
  # 1, 1, 1: no real roots, a refusal box.
  keys shift+Tab shift+Tab shift+Tab shift+Tab shift+Tab shift+Tab shift+Tab
  xdotool type --delay 150 1; keys Tab; xdotool type --delay 150 1; keys Tab
  xdotool type --delay 150 1; keys Tab Tab Tab Tab
  said >/dev/null
  keys Return
  printf "== Orca after a refusal:\n%s\n" "$(said)"
  keys Return
  said >/dev/null

  # The formulas: Alt, "файл" opens, its first command; closed by its button.
  keys alt
  sleep 1
  keys Down
  sleep 1
  keys Return
  formulas_window=$(xdotool search --sync --onlyvisible --name "^Формулы$" | head -1)
  formulas=$(said)
  printf "== Orca on opening the formulas:\n%s\n" "$formulas"
  xdotool windowactivate --sync "$formulas_window"
  keys Return
  xdotool windowactivate --sync "$window"
  said >/dev/null
  # About: Alt, the next title on the menu bar; closed by its button.
  keys alt
  sleep 1
  keys Right Return
  about_window=$(xdotool search --sync --onlyvisible --name "^О программе$" | head -1)
  about=$(said)
  printf "== Orca on opening About:\n%s\n" "$about"
  xdotool windowactivate --sync "$about_window"
  keys Return

  failed=0
  check() { # what, text, pattern...
    local what=$1 text=$2
    shift 2
    for pattern in "$@"; do
      if ! grep -qF -- "$pattern" <<<"$text"; then
        echo "== not spoken in $what: $pattern" >&2
        failed=1
      fi
    done
  }
  check "the roots after Solve" "$after_solve" "X1=2" "X2=1"
  check "the lines of the detailed solution" "$detail_lines" "равен 1" "x1=2" "x2=1"
  check "the formulas window" "$formulas" "D=b2-4*a*c" "X(1,2)=-b+-(корень из дискиримината)/2*а"
  check "the About window" "$about" "Зоркун уровнений 1.3" "Автор: Тарховин"
  if [ "$failed" -ne 0 ]; then
    echo "== (Orca log:)" >&2
    tail -20 "$HOME/orca.log" >&2
    exit 1
  fi
  echo "== all spoken: both roots after Solve; the discriminant and both roots in the detailed solution; both formulas; the program and its author"
'
