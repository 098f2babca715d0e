#!/usr/bin/env bash
# Installs the Debian packages that the build, the program and the tests need.
# Usage: scripts/deps.sh run|package|test|bench|tools [more packages...]
# (package: what building and checking the Debian package needs;
#  tools: only the packages named after it, for the helper scripts.)
# As root it runs apt-get; otherwise it prints the sudo line and stops.
set -euo pipefail

if [ "$(id -u)" -eq 0 ]; then
  export DEBIAN_FRONTEND=noninteractive
fi
# Some names differ between releases, so they are looked up in the package
# lists; a fresh system may have none yet, and root reads them first.
known() { apt-cache show --no-all-versions "$1" >/dev/null 2>&1; }
updated=
if ! known dpkg && [ "$(id -u)" -eq 0 ]; then
  apt-get update -qq
  updated=1
fi
# Qt's SVG icon plugin, which draws the icon at the sizes shipped only as
# SVG: inside libqt6svg6 on Debian 12, a package of its own from Debian 13 on.
svg_plugin=libqt6svg6
if known qt6-svg-plugins; then
  svg_plugin=qt6-svg-plugins
fi

common=(g++ cmake make pkg-config qt6-base-dev qt6-l10n-tools libxcb1-dev libxkbcommon-dev libxkbcommon-x11-dev
        "$svg_plugin" fonts-dejavu-core fonts-urw-base35 fonts-liberation2)
# The compositor's keymap under Wayland is read with Qt 6.5 and later only.
qt_version=$(apt-cache show --no-all-versions qt6-base-dev 2>/dev/null | sed -n 's/^Version: //p')
if [ -n "$qt_version" ] && dpkg --compare-versions "$qt_version" ge 6.5; then
  common+=(libwayland-dev)
fi
# libclang-rt-dev: the sanitizer and fuzzer runtime of the release's default
# clang, whatever its version.
case "${1:-}" in
  run)  wanted=("${common[@]}" qt6-translations-l10n) ;;
  package) wanted=("${common[@]}" qt6-translations-l10n build-essential dpkg-dev debhelper lintian) ;;
  test) wanted=("${common[@]}" qt6-translations-l10n libgtest-dev libgmock-dev desktop-file-utils appstream
                 clang libclang-rt-dev libbenchmark-dev clang-format
                 build-essential dpkg-dev debhelper lintian xvfb xdotool x11-utils) ;;
  bench) wanted=("${common[@]}" libbenchmark-dev libx11-dev xvfb xdotool) ;;
  tools) wanted=() ;;
  *) echo "usage: $0 run|package|test|bench|tools [packages...]" >&2; exit 2 ;;
esac
# GTK's Save As dialog, which the dialog-title test opens.
if [ "${1:-}" = test ]; then wanted+=(qt6-gtk-platformtheme); fi
shift
wanted+=("$@")

missing=()
for p in "${wanted[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

if [ "$(id -u)" -eq 0 ]; then
  [ -n "$updated" ] || apt-get update -qq
  apt-get install -y -qq --no-install-recommends "${missing[@]}"
else
  echo "Some packages are missing. Install them with:" >&2
  echo "  sudo apt-get install ${missing[*]}" >&2
  echo "then run this command again." >&2
  exit 1
fi
