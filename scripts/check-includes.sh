#!/usr/bin/env bash
# Fails when a file includes a header from a folder it may not use, or names a header
# without its folder. The folders of src/ from the bottom: rules, players, analysis (the
# solver), storage, strong (the strong computer players), match, advice (hints and
# reviews) and harness (for the tests and the tool), lobby, module, widgets, table, options, app. A folder includes its own headers and
# those of folders below it.
#
# The tests of a folder (tests/NAME) include what that folder may, plus the shared
# fixtures (support/...) and the harness; the fixtures, benchmarks, fuzz targets and the
# tests of the tools may include any folder. orvanel-tool starts without Qt, so its files
# include the pure folders only (up to lobby), except the module commands' own file. The
# tools and tests name a header of their own folder without a folder.
set -euo pipefail
cd "$(dirname "$0")/.."

declare -A rank=(
  [rules]=0 [players]=2 [analysis]=3 [storage]=4 [strong]=5 [match]=6 [advice]=7 [harness]=7
  [lobby]=8 [module]=10 [widgets]=12 [table]=14 [options]=16 [app]=18
)
anything=99

status=0
fail() {
  echo "check-includes: $*" >&2
  status=1
}

# Prints the highest rank of src/ the file may include, and whether support/ is allowed.
limits_of() {
  local file=$1 folder
  case "$file" in
    src/*)
      folder=${file#src/}
      echo "${rank[${folder%%/*}]:-none} no"
      ;;
    tests/support/* | tests/bench/* | tests/fuzz/* | tests/tools/*) echo "$anything yes" ;;
    tests/*)
      folder=${file#tests/}
      echo "${rank[${folder%%/*}]:-none} yes"
      ;;
    tools/orvanel-tool/tool_module.cpp) echo "$anything no" ;;
    tools/orvanel-tool/*) echo "${rank[lobby]} no" ;;
    *) echo "$anything no" ;;
  esac
}

while IFS= read -r file; do
  read -r limit support < <(limits_of "$file")
  if [ "$limit" = none ]; then
    fail "$file: its folder has no place in the order"
    continue
  fi
  folder=${file#*/}
  folder=${folder%%/*}
  while IFS= read -r line; do
    number=${line%%:*}
    target=$(sed -E 's/^[0-9]+:#include "([^"]*)".*/\1/' <<<"$line")
    used=${target%%/*}
    if [ "$used" = "$target" ]; then
      # A header beside the file, in the tools and tests only; the tests of the tools
      # name the tools' own headers so.
      if [[ "$file" == src/* ]] ||
        { [ ! -f "$(dirname "$file")/$target" ] &&
          ! { [[ "$file" == tests/tools/* ]] && [ -n "$(find tools -name "$target" -print -quit)" ]; }; }; then
        fail "$file:$number: \"$target\" names no folder"
      fi
    elif [ "$used" = support ]; then
      [ "$support" = yes ] || fail "$file:$number: only tests include \"$target\""
    elif [ -z "${rank[$used]+set}" ]; then
      fail "$file:$number: \"$target\" is not a folder of src/"
    elif [[ "$file" == src/* ]] && [ "$used" = "$folder" ]; then
      :
    elif [[ "$file" == tests/* ]] && { [ "$used" = "$folder" ] || [ "$used" = harness ]; }; then
      : # the harness plays whole matches for the tests of any folder
    elif [ "${rank[$used]}" -gt "$limit" ] ||
      { [[ "$file" == src/* ]] && [ "${rank[$used]}" -ge "$limit" ]; }; then
      fail "$file:$number: it may not include $target (not below its folder)"
    fi
  done < <(grep -nE '^#include "' "$file" || true)
done < <(find src tests tools \( -name '*.h' -o -name '*.cpp' \) | sort)

[ "$status" -eq 0 ] && echo "check-includes: every folder of src/, tests/ and tools/ includes only what it may"
exit "$status"
