#!/usr/bin/env bash
# Builds the Debian package the way the README does (Release, without the
# tests) in build/package and checks it as a distribution would: lintian
# must report no error and no warning, and Depends must name the Qt
# libraries that dpkg-shlibdeps found. Prints the package's path last.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh package
# Every time stamp in the package is the last commit's, so two builds of one
# commit give the same bytes.
if [ -z "${SOURCE_DATE_EPOCH:-}" ]; then
  SOURCE_DATE_EPOCH=$(git log -1 --format=%ct 2>/dev/null || stat -c %Y CMakeLists.txt)
fi
export SOURCE_DATE_EPOCH
cmake -S . -B build/package -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr \
  -DZORKUN_BENCH=OFF >/dev/null
cmake --build build/package -j"$(nproc)" >/dev/null
rm -f build/package/zorkun_*.deb
(cd build/package && cpack -G DEB >/dev/null)
deb=$(ls build/package/zorkun_*.deb)

depends=$(dpkg-deb --field "$deb" Depends)
echo "Depends: $depends"
if [[ $depends != *libqt6widgets6* ]]; then
  echo "$deb does not depend on the Qt libraries" >&2
  exit 1
fi
# Informational tags are shown too; only errors and warnings fail.
lintian --fail-on error,warning --display-info "$deb" 2> >(grep -v 'running with root privileges' >&2)
echo "lintian: no error or warning in $deb"
echo "$deb"
