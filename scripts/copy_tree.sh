#!/usr/bin/env bash
# Copies the project's files into DIR: those git tracks, as they are in the
# work tree; outside a git checkout, everything but build/.
# Usage: scripts/copy_tree.sh DIR    (run from the project's root)
set -euo pipefail
dest=${1:?usage: $0 DIR}
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  git ls-files -z | while IFS= read -r -d '' f; do [ -e "$f" ] && printf '%s\0' "$f"; done |
    tar --null -T - -cf - | tar -C "$dest" -xf -
else
  tar --exclude=./build -cf - . | tar -C "$dest" -xf -
fi
