#!/usr/bin/env bash
# Builds the Debian package and checks it (scripts/check_package.sh), then
# tries it on this machine as a user would: installs it with apt, runs the
# installed zorkun (--version, --help, the manual page, and its window under
# a virtual display, whose class must name the desktop entry), removes and
# purges it, and checks that no file is left behind. Run as root (it
# installs packages).
set -euo pipefail
cd "$(dirname "$0")/.."
if [ "$(id -u)" -ne 0 ]; then
  echo "scripts/package.sh installs the package: run it as root (sudo scripts/package.sh)." >&2
  exit 1
fi
scripts/deps.sh package xvfb xdotool x11-utils man-db
deb=$(scripts/check_package.sh | tail -n1)
export DEBIAN_FRONTEND=noninteractive

# The file lists before and after are taken with the package's dependencies
# present, so that only what the package itself brings is compared.
files() { find /usr /etc /opt -xdev -print 2>/dev/null | sort; }
dpkg --purge zorkun >/dev/null 2>&1 || true
apt-get satisfy -y -qq "$(dpkg-deb --field "$deb" Depends)" >/dev/null
before=$(mktemp) after=$(mktemp)
trap 'rm -f "$before" "$after"' EXIT
files >"$before"

apt-get install -y -qq "./$deb" >/dev/null
echo "installed: $(dpkg-query -W -f='${Package} ${Version}' zorkun)"
zorkun --version
zorkun --help >/dev/null
man -w zorkun
scripts/window_class.sh zorkun /usr/share/applications/org.example.zorkun.desktop

apt-get remove -y -qq zorkun >/dev/null
dpkg --purge zorkun >/dev/null 2>&1 # apt no longer knows a removed local package
files >"$after"
if ! diff "$before" "$after"; then
  echo "removing zorkun left the file list changed (above)" >&2
  exit 1
fi
echo "removed and purged: no file left behind"
