#!/usr/bin/env bash
# Fails when a C++ source of the program, its tests or its tools is not formatted as
# .clang-format says (clang-format -i FILE mends it).
set -euo pipefail
cd "$(dirname "$0")/.."
mapfile -t files < <(git ls-files 'src/*.cpp' 'src/*.h' 'tests/*.cpp' 'tests/*.h' \
  'tools/*.cpp' 'tools/*.h' 2>/dev/null || find src tests tools -name '*.cpp' -o -name '*.h')
if ! clang-format --dry-run -Werror "${files[@]}"; then
  echo "check-format: the files above are not formatted; run clang-format -i on them" >&2
  exit 1
fi
echo "check-format: ${#files[@]} files formatted"
