#!/usr/bin/env bash
# Installs what is missing, builds everything with warnings as errors and runs
# every test headless: the tests as they are, the same tests under
# AddressSanitizer and UndefinedBehaviorSanitizer, and each fuzz target for a
# few seconds on its committed seed corpus; then builds the Debian package and
# checks it with lintian.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh test
export QT_QPA_PLATFORM=offscreen
cmake -S . -B build/test -DCMAKE_BUILD_TYPE=Debug -DZORKUN_WERROR=ON -DZORKUN_TESTS=ON >/dev/null
cmake --build build/test -j"$(nproc)"
ctest --test-dir build/test --output-on-failure -j"$(nproc)"

# Any report of either sanitizer fails the test; leaks inside third-party
# libraries only are suppressed (tests/lsan.supp). intercept_tls_get_addr=0:
# GCC 12's sanitizer runtime takes a dynamic TLS block that happens to lie 16
# bytes past a page boundary for one with a glibc 2.19 header, and the leak
# check's tracer then crashes reading a range that is none ("Tracer caught
# signal 11" after every test has passed).
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=0:strict_string_checks=1:detect_stack_use_after_return=1:intercept_tls_get_addr=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export LSAN_OPTIONS=suppressions=$PWD/tests/lsan.supp:print_suppressions=0
cmake -S . -B build/asan -DCMAKE_BUILD_TYPE=Debug -DZORKUN_WERROR=ON -DZORKUN_TESTS=ON -DZORKUN_SANITIZE=ON \
  -DZORKUN_BENCH=OFF >/dev/null
cmake --build build/asan -j"$(nproc)"
ctest --test-dir build/asan --output-on-failure -j"$(nproc)"

cmake -S fuzz -B build/fuzz -DCMAKE_CXX_COMPILER=clang++ >/dev/null
cmake --build build/fuzz -j"$(nproc)"
ctest --test-dir build/fuzz --output-on-failure -j"$(nproc)"

# The package, as a user or a distribution builds it.
scripts/check_package.sh
