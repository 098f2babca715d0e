#!/usr/bin/env bash
# Fails when a binary's library search path (RUNPATH or RPATH) has an empty
# entry, which the loader reads as the current folder, or names a folder
# that does not exist. Usage: scripts/runpath_check.sh BINARY...
set -euo pipefail
status=0
for binary in "$@"; do
  paths=$(readelf -d "$binary" | sed -n 's/.*(\(RUNPATH\|RPATH\)).*\[\(.*\)\]$/\2/p')
  [ -z "$paths" ] && continue
  IFS=: read -r -a entries <<<"$paths:"
  for entry in "${entries[@]}"; do
    if [ -z "$entry" ] || [ ! -d "${entry//\$ORIGIN/$(dirname "$binary")}" ]; then
      echo "$binary: library search path [$paths] has the entry '$entry'" >&2
      status=1
      break
    fi
  done
done
exit $status
