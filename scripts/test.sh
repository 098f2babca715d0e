#!/usr/bin/env bash
# Installs what is missing, builds everything with warnings as errors and runs
# every test headless: the tests as they are, the same tests under
# AddressSanitizer and UndefinedBehaviorSanitizer, and each fuzz target for a
# few seconds on its committed seed corpus; then builds the Debian source
# package and .deb and checks them with lintian. After that, as root, the
# same build, tests and package on the other supported stable Debian release
# (Debian 13 on Debian 12, Debian 12 on Debian 13), in a fresh chroot
# (scripts/release_chroot.sh); the sanitizers and the fuzz targets run on
# this machine's release only.
#
# Usage: scripts/test.sh                  all of the above
#        scripts/test.sh --release NAME   only the part in a chroot, on release
#                                         NAME (bookworm, trixie, forky, ...)
#        scripts/test.sh --here           only the part on this machine
#        scripts/test.sh --here --plain   the build, tests and package alone
set -euo pipefail
cd "$(dirname "$0")/.."

here=1 other=1 plain= release=
while [ $# -gt 0 ]; do
  case "$1" in
    --release) release=${2:?--release needs a release name}; here=; shift ;;
    --here) other= ;;
    --plain) plain=1 ;;
    *) echo "usage: $0 [--release NAME | --here [--plain]]" >&2; exit 2 ;;
  esac
  shift
done

. /etc/os-release
if [ -z "$release" ] && [ -n "$other" ]; then
  case "${VERSION_CODENAME:-}" in
    bookworm) release=trixie ;;
    *) release=bookworm ;;
  esac
fi
if [ -n "$release" ] && [ "$(id -u)" -ne 0 ]; then
  if [ -n "$here" ]; then
    echo "test: not root, so the $release part (a chroot) is left out; run it with sudo $0 --release $release" >&2
    release=
  else
    echo "$0 --release makes a chroot: run it as root." >&2
    exit 1
  fi
fi

# Names the release and the Qt each part runs on, and when it starts.
part() {
  echo "== $1, on $PRETTY_NAME (Qt $(dpkg-query -W -f='${Version}' qt6-base-dev | sed 's/[+-].*//')), at ${SECONDS} s"
}

if [ -n "$here" ]; then
  scripts/deps.sh test
  export QT_QPA_PLATFORM=offscreen
  part "build (Debug, -Werror) and tests"
  cmake -S . -B build/test -DCMAKE_BUILD_TYPE=Debug -DZORKUN_WERROR=ON -DZORKUN_TESTS=ON >/dev/null
  cmake --build build/test -j"$(nproc)"
  ctest --test-dir build/test --output-on-failure -j"$(nproc)"

  if [ -z "$plain" ]; then
    # Any report of either sanitizer fails the test; leaks inside third-party
    # libraries only are suppressed (tests/lsan.supp). intercept_tls_get_addr=0:
    # GCC 12's sanitizer runtime takes a dynamic TLS block that happens to lie 16
    # bytes past a page boundary for one with a glibc 2.19 header, and the leak
    # check's tracer then crashes reading a range that is none ("Tracer caught
    # signal 11" after every test has passed).
    part "the tests under AddressSanitizer and UndefinedBehaviorSanitizer"
    (
      export ASAN_OPTIONS=detect_leaks=1:abort_on_error=0:strict_string_checks=1:detect_stack_use_after_return=1:intercept_tls_get_addr=0
      export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
      export LSAN_OPTIONS=suppressions=$PWD/tests/lsan.supp:print_suppressions=0
      cmake -S . -B build/asan -DCMAKE_BUILD_TYPE=Debug -DZORKUN_WERROR=ON -DZORKUN_TESTS=ON -DZORKUN_SANITIZE=ON \
        -DZORKUN_BENCH=OFF >/dev/null
      cmake --build build/asan -j"$(nproc)"
      ctest --test-dir build/asan --output-on-failure -j"$(nproc)"
    )

    part "fuzz targets"
    cmake -S fuzz -B build/fuzz -DCMAKE_CXX_COMPILER=clang++ >/dev/null
    cmake --build build/fuzz -j"$(nproc)"
    ctest --test-dir build/fuzz --output-on-failure -j"$(nproc)"
  fi

  # The package, as a user or a distribution builds it.
  part "the Debian package"
  scripts/check_package.sh
fi

if [ -n "$release" ]; then
  echo "== the build, tests and package on $release, in a chroot, at ${SECONDS} s"
  scripts/release_chroot.sh "$release" scripts/test.sh --here --plain
fi
echo "== passed${here:+ on $PRETTY_NAME}${here:+${release:+ and}}${release:+ on $release} in ${SECONDS} s"
