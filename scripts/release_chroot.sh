#!/usr/bin/env bash
# Runs a command on another Debian release: in a fresh chroot of that release
# made from Debian's package registry, with the project's files (those git
# tracks, as they are in the work tree) copied into /src/zorkun. Run as root.
#
# Usage: scripts/release_chroot.sh RELEASE [COMMAND [ARGS...]]
#   RELEASE  a Debian code name or suite: bookworm, trixie, forky, testing, ...
#   COMMAND  run in /src/zorkun (default: an interactive shell)
#
# The chroot is made by mmdebstrap with everything `scripts/deps.sh test` and
# `scripts/deps.sh package` install, and kept as a tarball in
# $ZORKUN_CHROOT_CACHE (default /var/cache/zorkun/chroot), outside the clone,
# together with the downloaded packages; each run unpacks it anew into a
# folder of its own and deletes that folder at the end. The tarball is made
# again when scripts/deps.sh changes or after a week, from the packages
# cached so far and the registry's newer ones.
#
# The registry is the one this machine's apt reads Debian from; ZORKUN_MIRROR
# names another. Testing's Release file carries a Valid-Until date that a
# mirror's copy may be past, so apt is told not to check it there
# (Acquire::Check-Valid-Until=false); stable releases carry none.
# ZORKUN_KEEP_CHROOT=1 keeps the run's folder and prints where it is.
set -euo pipefail
cd "$(dirname "$0")/.."
source=$PWD

if [ $# -lt 1 ]; then
  echo "usage: $0 RELEASE [COMMAND [ARGS...]]" >&2
  exit 2
fi
release=$1
shift
if [ "$(id -u)" -ne 0 ]; then
  echo "$0 makes a chroot: run it as root (sudo $0 $release ...)." >&2
  exit 1
fi
scripts/deps.sh tools mmdebstrap zstd mount

cache=${ZORKUN_CHROOT_CACHE:-/var/cache/zorkun/chroot}
mkdir -p "$cache/debs-$release"

# The Debian archive this machine's apt uses, so that the chroot comes from
# the same registry (deb822 sources or a sources.list line).
mirror=${ZORKUN_MIRROR:-}
if [ -z "$mirror" ]; then
  mirror=$(apt-get indextargets --format '$(REPO_URI)' 'Identifier: Packages' 'Origin: Debian' 'Label: Debian' \
             2>/dev/null | head -n1 || true)
  mirror=${mirror%/}
fi

apt_options=()
case "$release" in
  bookworm | trixie | stable | oldstable) ;;
  *) apt_options=(--aptopt='Acquire::Check-Valid-Until "false"') ;;
esac

in_chroot() {
  local root=$1
  shift
  chroot "$root" /usr/bin/env -i HOME=/root TERM="${TERM:-dumb}" LANG=C.UTF-8 \
    PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin DEBIAN_FRONTEND=noninteractive \
    "$@"
}

mounted=()
mount_system() {
  local root=$1
  mount -t proc proc "$root/proc"
  mounted=("$root/proc" "${mounted[@]}")
  mount --rbind /dev "$root/dev"
  mount --make-rslave "$root/dev"
  mounted=("$root/dev" "${mounted[@]}")
  mount -t sysfs sysfs "$root/sys"
  mounted=("$root/sys" "${mounted[@]}")
}
unmount_all() {
  local m
  for m in "${mounted[@]}"; do
    umount -R "$m" 2>/dev/null || umount -lR "$m" 2>/dev/null || true
  done
  mounted=()
}

work=
cleanup() {
  unmount_all
  if [ -n "$work" ]; then
    if [ "${ZORKUN_KEEP_CHROOT:-}" = 1 ]; then
      echo "chroot kept in $work" >&2
    else
      rm -rf --one-file-system "$work"
    fi
  fi
}
trap cleanup EXIT
trap 'exit 130' INT TERM

tarball=$cache/$release.tar.zst
key=$(cat "$0" scripts/deps.sh | sha256sum | cut -c1-16)
fresh() {
  [ -f "$tarball" ] && [ "$(cat "$tarball.key" 2>/dev/null)" = "$key" ] &&
    [ -n "$(find "$tarball" -mtime -7)" ]
}

# Makes the chroot's tarball; the packages apt downloads stay in
# $cache/debs-RELEASE for the next time.
prepare() {
  echo "== making a $release chroot${mirror:+ from $mirror}"
  mmdebstrap --variant=apt --quiet "${apt_options[@]}" --skip=essential/unlink \
    --setup-hook='mkdir -p "$1/var/cache/apt/archives"' \
    --setup-hook="sync-in $cache/debs-$release /var/cache/apt/archives" \
    --customize-hook='copy-in scripts/deps.sh /tmp' \
    --customize-hook='chroot "$1" /usr/bin/env DEBIAN_FRONTEND=noninteractive /tmp/deps.sh test' \
    --customize-hook='chroot "$1" /usr/bin/env DEBIAN_FRONTEND=noninteractive /tmp/deps.sh package' \
    --customize-hook='rm -f "$1/tmp/deps.sh"' \
    --customize-hook="sync-out /var/cache/apt/archives $cache/debs-$release" \
    "$release" "$tarball.new.tar.zst" ${mirror:+"$mirror"}
  mv "$tarball.new.tar.zst" "$tarball"
  echo "$key" >"$tarball.key"
}

(
  flock 9
  fresh || prepare
) 9>"$cache/$release.lock"

work=$(mktemp -d "${TMPDIR:-/var/tmp}/zorkun-$release.XXXXXX")
(flock -s 9 && tar -C "$work" --zstd -xf "$tarball") 9>"$cache/$release.lock"
mount_system "$work"
mkdir -p "$work/src/zorkun"
scripts/copy_tree.sh "$work/src/zorkun"
(. "$work/etc/os-release" && echo "== on $PRETTY_NAME (chroot $work, from $source)")
if [ $# -eq 0 ]; then
  set -- bash -i
fi
in_chroot "$work" bash -c 'cd /src/zorkun && exec "$@"' bash "$@"
