#!/usr/bin/env bash
# Fails when a file under src/ includes a header from a folder above its own, or names a
# header without its folder. The folders from the bottom: rules, players, analysis (the
# solver), storage, match, advice (hints and reviews) and harness (for the tests and the tool), lobby, module, widgets,
# table, options, app. A folder includes its own headers and those of folders below it.
set -euo pipefail
cd "$(dirname "$0")/.."

declare -A rank=(
  [rules]=0 [players]=2 [analysis]=3 [storage]=4 [match]=6 [advice]=7 [harness]=7
  [lobby]=8 [module]=10 [widgets]=12 [table]=14 [options]=16 [app]=18
)

status=0
while IFS= read -r file; do
  folder=${file#src/}
  folder=${folder%%/*}
  if [ -z "${rank[$folder]+set}" ]; then
    echo "check-includes: $file: the folder '$folder' has no place in the order" >&2
    status=1
    continue
  fi
  while IFS= read -r line; do
    number=${line%%:*}
    target=$(sed -E 's/^[0-9]+:#include "([^"]*)".*/\1/' <<<"$line")
    used=${target%%/*}
    if [ "$used" = "$target" ]; then
      echo "check-includes: $file:$number: \"$target\" names no folder" >&2
      status=1
    elif [ -z "${rank[$used]+set}" ]; then
      echo "check-includes: $file:$number: \"$target\" is not a folder of src/" >&2
      status=1
    elif [ "$used" != "$folder" ] && [ "${rank[$used]}" -ge "${rank[$folder]}" ]; then
      echo "check-includes: $file:$number: $folder/ may not include $target (not below it)" >&2
      status=1
    fi
  done < <(grep -nE '^#include "' "$file" || true)
done < <(find src -name '*.h' -o -name '*.cpp' | sort)

[ "$status" -eq 0 ] && echo "check-includes: every folder includes only its own and lower folders"
exit "$status"
