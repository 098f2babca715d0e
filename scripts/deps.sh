#!/usr/bin/env bash
# Installs the Debian packages that the build, the program and the tests need.
# Usage: scripts/deps.sh run|package|test|bench|tools [more packages...]
# (package: what building and checking the Debian package needs;
#  tools: only the packages named after it, for the helper scripts.)
# As root it runs apt-get; otherwise it prints the sudo line and stops.
set -euo pipefail

common=(g++ cmake make pkg-config qt6-base-dev qt6-l10n-tools libxcb1-dev libxkbcommon-dev libxkbcommon-x11-dev libqt6svg6 fonts-dejavu-core fonts-urw-base35 fonts-liberation2)
case "${1:-}" in
  run)  wanted=("${common[@]}" qt6-translations-l10n) ;;
  package) wanted=("${common[@]}" qt6-translations-l10n dpkg-dev lintian) ;;
  test) wanted=("${common[@]}" qt6-translations-l10n libgtest-dev libgmock-dev desktop-file-utils appstream
                 clang libclang-rt-14-dev libbenchmark-dev clang-format
                 dpkg-dev lintian xvfb xdotool x11-utils) ;;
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
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends "${missing[@]}"
else
  echo "Some packages are missing. Install them with:" >&2
  echo "  sudo apt-get install ${missing[*]}" >&2
  echo "then run this command again." >&2
  exit 1
fi
