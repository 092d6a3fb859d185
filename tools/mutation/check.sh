#!/usr/bin/env bash
# Makes each change of mutations.txt alone in a throwaway worktree of HEAD,
# builds it and runs the tests (all but x11), and reports whether at least
# one test failed. A change that no test notices is a hole in the tests.
#   tools/mutation/check.sh            every change
#   tools/mutation/check.sh REGEX      only the changes whose name matches REGEX
# Not part of CI: a full run rebuilds the program once per change.
set -euo pipefail
repo=$(git -C "$(dirname "$0")" rev-parse --show-toplevel)
list="$repo/tools/mutation/mutations.txt"
filter=${1:-}
copy=$(mktemp -d /tmp/mutation.XXXXXX)
jobs=${JOBS:-4}

cleanup() {
  git -C "$repo" worktree remove --force "$copy" >/dev/null 2>&1 || rm -rf "$copy"
}
trap cleanup EXIT

git -C "$repo" worktree add --detach "$copy" HEAD >/dev/null 2>&1
cd "$copy"
echo "building the unchanged copy..."
cmake --preset default >/dev/null
cmake --build build/default -j "$jobs" >/dev/null
if ! ctest --test-dir build/default -LE x11 -j "$jobs" >/dev/null 2>&1; then
  echo "the unchanged copy fails its tests: nothing to judge" >&2
  exit 1
fi

printf '%-48s %s\n' "change" "result"
missed=0
while IFS='|' read -r name file expr; do
  [[ -z $name || $name == \#* ]] && continue
  [[ -n $filter && ! $name =~ $filter ]] && continue
  git checkout -q -- .
  perl -0pi -e "$expr" "$file"
  if git diff --quiet; then
    printf '%-48s %s\n' "$name" "NOT APPLIED (pattern not found)"
    missed=$((missed + 1))
    continue
  fi
  if ! cmake --build build/default -j "$jobs" >build.log 2>&1; then
    printf '%-48s %s\n' "$name" "does not build"
    continue
  fi
  # The names listed under ctest's "The following tests FAILED:".
  failed=$(ctest --test-dir build/default -LE x11 -j "$jobs" 2>&1 |
    awk '/tests FAILED:/ { listed = 1; next } listed && $2 == "-" { print $3 }' || true)
  if [[ -z $failed ]]; then
    printf '%-48s %s\n' "$name" "NOT CAUGHT"
    missed=$((missed + 1))
  else
    count=$(wc -l <<<"$failed")
    printf '%-48s %s\n' "$name" "caught by $count: $(head -3 <<<"$failed" | paste -sd' ')"
  fi
done <"$list"
git checkout -q -- .
exit $((missed > 0))
