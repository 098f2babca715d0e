#!/usr/bin/env bash
# Builds the benchmarks in build/bench (Release) and prints their figures:
# the core (numeric text, Solve, one append, reading a 10,000-record log),
# window b shown on that log beside a bare QPlainTextEdit given the same text,
# 100,000 solves through the main window, each click's wait with the log's
# lock held by another process, and Да and Нет after a showing of a big log.
# Offscreen; no display needed.
# The whole-program figures under Xvfb come from bench/probe.sh.
# Usage: bench/run.sh [COUNT]   (solves of the load run, 100,000 by default)
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh bench
cmake -S . -B build/bench -DCMAKE_BUILD_TYPE=Release -DZORKUN_TESTS=OFF -DZORKUN_BENCH=ON >/dev/null
cmake --build build/bench -j"$(nproc)" --target zorkun_solver_bench zorkun_store_bench zorkun_window_bench \
  zorkun_keymap_bench zorkun_solve_load zorkun_detail_window_load zorkun_lock_wait zorkun_yes_no >/dev/null

export QT_QPA_PLATFORM=offscreen
XDG_RUNTIME_DIR=$(mktemp -d)
export XDG_RUNTIME_DIR
trap 'rm -rf "$XDG_RUNTIME_DIR"' EXIT

echo "Benchmarks on $(nproc) cores, $(awk -F': ' '/model name/ {print $2; exit}' /proc/cpuinfo)"
build/bench/bench/zorkun_solver_bench
build/bench/bench/zorkun_store_bench
build/bench/bench/zorkun_window_bench
build/bench/bench/zorkun_keymap_bench
echo
# Window b against the bare box: the time and the peak memory as fractions.
for n in 10000 100000; do
  ours=$(build/bench/bench/zorkun_detail_window_load window "$n")
  bare=$(build/bench/bench/zorkun_detail_window_load bare "$n")
  printf '%s\n%s\n' "$ours" "$bare"
  awk -v ours="$ours" -v bare="$bare" 'BEGIN {
    split(ours, o, " +"); split(bare, b, " +")
    match(ours, /[0-9.]+ ms/); ot = substr(ours, RSTART, RLENGTH) + 0
    match(bare, /[0-9.]+ ms/); bt = substr(bare, RSTART, RLENGTH) + 0
    match(ours, /peak \+ *[0-9.]+/); om = substr(ours, RSTART + 6, RLENGTH - 6) + 0
    match(bare, /peak \+ *[0-9.]+/); bm = substr(bare, RSTART + 6, RLENGTH - 6) + 0
    printf "window b against the bare box: %.1fx as fast, %.2f of its memory\n", bt / ot, om / bm
  }'
done
for mb in 1 4 16; do
  build/bench/bench/zorkun_detail_window_load commas "$mb"
  build/bench/bench/zorkun_detail_window_load cr "$mb"
done
for mb in 1 2 4; do
  build/bench/bench/zorkun_detail_window_load long "$mb"
  build/bench/bench/zorkun_detail_window_load lines "$mb"
done
echo
build/bench/bench/zorkun_solve_load "${1:-100000}"
echo
build/bench/bench/zorkun_lock_wait
echo
build/bench/bench/zorkun_yes_no
