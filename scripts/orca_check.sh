#!/usr/bin/env bash
# Checks that a screen reader really speaks the roots: runs the program with
# Orca on a session bus and a virtual display of their own, types 1, -3 and
# 2 into the coefficient boxes, solves with the keyboard, and looks for both
# roots in what Orca sent to speech. Then Clear and a refusal (1, 1, 1 has no
# real roots), each printed with what Orca said after it.
#
# Speech goes to speech-dispatcher, whose only module is a generic one whose
# command appends each text to a file instead of speaking it; libao's null
# driver takes any sound. Installs Orca and speech-dispatcher if missing (a
# large package set: the test command does not run this).
# Usage: scripts/orca_check.sh    (exit status 0 when both roots were spoken)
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
  keys Tab Return # Clear
  printf "== Orca after Clear:\n%s\n" "$(said)"
  # 1, 1, 1: no real roots, a refusal box.
  keys shift+Tab shift+Tab shift+Tab shift+Tab shift+Tab shift+Tab shift+Tab
  xdotool type --delay 150 1; keys Tab; xdotool type --delay 150 1; keys Tab
  xdotool type --delay 150 1; keys Tab Tab Tab Tab
  said >/dev/null
  keys Return
  printf "== Orca after a refusal:\n%s\n" "$(said)"
  keys Return
  if grep -q "X1=2" <<<"$after_solve" && grep -q "X2=1" <<<"$after_solve"; then
    echo "== both roots spoken"
  else
    echo "== the roots were not spoken (Orca log: see above)" >&2
    tail -20 "$HOME/orca.log" >&2
    exit 1
  fi
'
