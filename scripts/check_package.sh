#!/usr/bin/env bash
# Builds the Debian source package and the .deb the Debian way (debian/,
# dpkg-buildpackage) from the project's files alone, in build/package, and
# checks both as a distribution would: lintian, this release's own, must
# report no error and no warning, and Depends must name the Qt libraries that
# dpkg-shlibdeps found and Qt's SVG icon plugin. Prints the .deb's path last.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh package
# Every time stamp in the package is the last commit's (without git, the
# changelog's), so two builds of one commit give the same bytes.
if [ -z "${SOURCE_DATE_EPOCH:-}" ] && git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  SOURCE_DATE_EPOCH=$(git log -1 --format=%ct)
  export SOURCE_DATE_EPOCH
fi

version=$(dpkg-parsechangelog -S Version)
out=build/package
tree=$out/zorkun-$version
rm -rf "$out"
mkdir -p "$tree"
# The source package holds what git tracks (everything but build/ without git).
scripts/copy_tree.sh "$tree"

. /etc/os-release
echo "package: building zorkun $version on $PRETTY_NAME (dpkg-buildpackage, lintian $(lintian --version | awk '{print $2}'))"
if ! (cd "$tree" && dpkg-buildpackage -us -uc -j"$(nproc)") >"$out/build.log" 2>&1; then
  tail -n 40 "$out/build.log" >&2
  echo "dpkg-buildpackage failed: the whole log is $out/build.log" >&2
  exit 1
fi
arch=$(dpkg --print-architecture)
deb=$out/zorkun_${version}_$arch.deb
changes=$out/zorkun_${version}_$arch.changes

depends=$(dpkg-deb --field "$deb" Depends)
echo "Depends: $depends"
if [[ $depends != *libqt6widgets6* ]]; then
  echo "$deb does not depend on the Qt libraries" >&2
  exit 1
fi
svg_plugin=$(dpkg-query -S '*/qt6/plugins/iconengines/libqsvgicon.so' | cut -d: -f1)
if [[ ", $depends," != *", $svg_plugin,"* ]]; then
  echo "$deb does not depend on $svg_plugin, which holds Qt's SVG icon plugin here" >&2
  exit 1
fi
# The .changes names the source package and every .deb built from it.
# Informational tags are shown too; only errors and warnings fail.
lintian --fail-on error,warning --display-info "$changes" 2> >(grep -v 'running with root privileges' >&2)
echo "lintian: no error or warning in the source package and the .deb ($ID $VERSION_CODENAME)"
echo "$deb"
