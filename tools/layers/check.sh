#!/usr/bin/env bash
# Checks the layering of src/: each layer includes only itself and the
# layers before it (platform, window, engine, kodes, fighters, app), the
# hosts (platform/x11, platform/win32) only the portable platform, and no
# file outside the hosts and the mains includes an OS header (any <*.h>).
#   tools/layers/check.sh [SRC_DIR]
set -uo pipefail
src=${1:-"$(dirname "$0")/../../src"}
layers=(platform window engine kodes fighters app)

rank() {
  local i
  for i in "${!layers[@]}"; do
    [[ ${layers[$i]} == "$1" ]] && { echo "$i"; return; }
  done
  echo -1
}

faults=0
while IFS= read -r file; do
  rel=${file#"$src"/}
  layer=${rel%%/*}
  host=""
  [[ $rel == platform/x11/* || $rel == platform/win32/* ]] && host=${rel#platform/} && host=${host%%/*}
  mine=$(rank "$layer")
  while IFS= read -r line; do
    if [[ $line =~ ^#include\ \"([a-z0-9_]+)/([a-z0-9_]+)?  ]]; then
      dep=${BASH_REMATCH[1]}
      sub=${BASH_REMATCH[2]}
      if [[ $dep == platform && ( $sub == x11 || $sub == win32 ) && $sub != "$host" && $rel != app/main* ]]; then
        echo "$rel: includes the $sub host: $line"
        faults=$((faults + 1))
      elif [[ -n $host && $dep != platform ]]; then
        echo "$rel: a host includes $dep: $line"
        faults=$((faults + 1))
      elif (( $(rank "$dep") > mine )); then
        echo "$rel: $layer includes the later layer $dep: $line"
        faults=$((faults + 1))
      fi
    elif [[ $line =~ ^#include\ \<[^\>]*\.h\> && -z $host && $rel != app/main* ]]; then
      echo "$rel: OS header outside the hosts: $line"
      faults=$((faults + 1))
    fi
  done < <(grep -E '^#include ' "$file")
done < <(find "$src" -type f \( -name '*.cpp' -o -name '*.h' -o -name '*.inc' \) | sort)

if ((faults > 0)); then
  echo "$faults include(s) against the layering" >&2
  exit 1
fi
echo "layers depend one way"
