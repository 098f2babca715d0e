#!/usr/bin/env bash
# Shows what a screen reader (Orca) is given by the program through the real
# AT-SPI stack: the tree of each window and the events after a Solve. Builds
# the program, starts a session bus and a virtual display of its own, runs
# scripts/atspi_check.py and prints what it reads.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh run xvfb at-spi2-core python3-gi gir1.2-atspi-2.0 dbus dbus-x11
cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release -DZORKUN_TESTS=OFF >/dev/null
cmake --build build/release --target zorkun -j"$(nproc)" >/dev/null

data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
export XDG_DATA_HOME=$data LANG=C.UTF-8 NO_AT_BRIDGE=0
dbus-run-session -- bash -c '
  set -euo pipefail
  source scripts/xvfb.sh
  trap stop_xvfb EXIT
  start_xvfb 800x600x24
  /usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
  sleep 1
  /usr/bin/python3 scripts/atspi_check.py "$PWD/build/release/start/zorkun"
'
