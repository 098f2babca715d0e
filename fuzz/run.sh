#!/usr/bin/env bash
# Builds the fuzz targets (clang, libFuzzer, AddressSanitizer and
# UndefinedBehaviorSanitizer) in build/fuzz and runs each for a bounded time,
# all at once, one process each. Each starts from its committed seed corpus
# (fuzz/corpus/<target>) and keeps what it finds new in
# build/fuzz/corpus/<target>; an input that fails lands in build/fuzz/artifacts.
# Usage: fuzz/run.sh [SECONDS] [TARGET...]   (600 s, every target by default)
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-600}
shift || true
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=(numeric_text_fuzz double_text_fuzz log_items_fuzz log_cycle_fuzz box_paragraphs_fuzz)

scripts/deps.sh test
cmake -S fuzz -B build/fuzz -DCMAKE_CXX_COMPILER=clang++ >/dev/null
cmake --build build/fuzz -j"$(nproc)" >/dev/null

# The longest input each target takes: short texts for the grammar, one
# double, logs up to 4 MiB for the reader's time in the input's length
# (with -timeout, an input that takes seconds is a finding), logs up to
# 64 KiB for the read-show-delete cycle, which writes files at every input,
# and texts of the text box up to 1 MiB.
declare -A max_len=([numeric_text_fuzz]=256 [double_text_fuzz]=16 [log_items_fuzz]=4194304
  [log_cycle_fuzz]=65536 [box_paragraphs_fuzz]=1048576)

pids=()
for t in "${targets[@]}"; do
  mkdir -p "build/fuzz/corpus/$t" build/fuzz/artifacts
  dict=()
  [ -f "fuzz/$t.dict" ] && dict=(-dict="fuzz/$t.dict")
  "build/fuzz/$t" -max_total_time="$seconds" -max_len="${max_len[$t]}" -timeout=10 \
    -print_final_stats=1 "${dict[@]}" -artifact_prefix="build/fuzz/artifacts/$t-" \
    "build/fuzz/corpus/$t" "fuzz/corpus/$t" >"build/fuzz/$t.log" 2>&1 &
  pids+=($!)
done

failed=0
for i in "${!targets[@]}"; do
  t=${targets[$i]}
  if wait "${pids[$i]}"; then status=clean; else status="FAILED (see build/fuzz/$t.log)"; failed=1; fi
  runs=$(awk '/^stat::number_of_executed_units/ {print $2}' "build/fuzz/$t.log")
  time=$(awk '/^Done [0-9]+ runs in/ {print $5}' "build/fuzz/$t.log")
  corpus=$(find "build/fuzz/corpus/$t" "fuzz/corpus/$t" -type f | wc -l)
  printf '%-20s %s s, %s runs, corpus %s inputs: %s\n' "$t" "${time:-?}" "${runs:-?}" "$corpus" "$status"
done
exit "$failed"
