#!/usr/bin/env bash
# Fails when a file includes a room it may not reach: desktop/ is the start's
# (and its own tests' and benchmarks'), store/private/ the store's.
# Usage: scripts/include_check.sh SOURCE_ROOT
set -euo pipefail
cd "$1"
status=0
# Prints the files under the given folders, but for the allowed ones, that
# include a header of room.
reaching() {
  local room=$1
  shift
  local allowed=("$@")
  grep -rlE --include='*.cpp' --include='*.h' "^[[:space:]]*#[[:space:]]*include[[:space:]]*[\"<]$room/" \
    solver store box ui app desktop start tests bench fuzz 2>/dev/null |
    while read -r file; do
      local ok=0
      for prefix in "${allowed[@]}"; do
        [[ $file == "$prefix"* ]] && ok=1
      done
      [ $ok = 1 ] || echo "$file"
    done
}
for file in $(reaching desktop desktop/ start/ tests/desktop/ bench/); do
  echo "$file includes desktop/, which only start/ may use" >&2
  status=1
done
for file in $(reaching store/private store/); do
  echo "$file includes store/private/, which only store/ may use" >&2
  status=1
done
exit $status
