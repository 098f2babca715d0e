#!/usr/bin/env bash
# Builds the Debian package, installs it with apt on this machine and starts
# the installed zorkun under a virtual display until its main window is
# mapped. Run as root (it installs packages).
set -euo pipefail
cd "$(dirname "$0")/.."
if [ "$(id -u)" -ne 0 ]; then
  echo "scripts/package.sh installs the package: run it as root (sudo scripts/package.sh)." >&2
  exit 1
fi
scripts/deps.sh run dpkg-dev xvfb xauth xdotool

cmake -S . -B build/package -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr \
  -DZORKUN_TESTS=OFF >/dev/null
cmake --build build/package -j"$(nproc)"
(cd build/package && cpack -G DEB)
deb=$(ls build/package/zorkun_*.deb)
echo "package: $deb"
dpkg-deb --field "$deb" Depends
apt-get install -y -qq --reinstall "./$deb"

display=:$((90 + RANDOM % 100))
Xvfb "$display" -screen 0 1024x768x24 >/dev/null 2>&1 &
xvfb=$!
data=$(mktemp -d)
trap 'kill $xvfb 2>/dev/null; rm -rf "$data"' EXIT
sleep 1
DISPLAY=$display XDG_DATA_HOME=$data zorkun &
app=$!
if DISPLAY=$display timeout 20 xdotool search --sync --onlyvisible --name "Зоркун" >/dev/null; then
  echo "installed zorkun mapped its main window"
  kill $app
else
  echo "installed zorkun did not map a window within 20 s" >&2
  kill $app 2>/dev/null || true
  exit 1
fi
