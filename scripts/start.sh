#!/usr/bin/env bash
# Installs what is missing, builds the program and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh run
cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release -DZORKUN_TESTS=OFF >/dev/null
cmake --build build/release --target zorkun -j"$(nproc)"
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "zorkun: нет дисплея для окна (не задан ни DISPLAY, ни WAYLAND_DISPLAY)." >&2
  echo "Запустите программу в сеансе рабочего стола или на виртуальном дисплее: xvfb-run -a scripts/start.sh" >&2
  exit 1
fi
exec build/release/start/zorkun "$@"
