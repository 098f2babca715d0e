#!/usr/bin/env bash
# Runs clang-tidy with the project's checks (.clang-tidy) over the program's
# own sources; exits non-zero on any finding.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh test clang-tidy
cmake -S . -B build/tidy -DCMAKE_EXPORT_COMPILE_COMMANDS=ON -DZORKUN_TESTS=OFF >/dev/null
cmake --build build/tidy -j"$(nproc)" >/dev/null # generated headers (moc, resources)
run-clang-tidy-14 -p build/tidy -quiet "$PWD/(solver|store|box|ui|app|desktop|start)/.*\.cpp"
