#!/usr/bin/env bash
# The C++ sources stay as .clang-format lays them out: prints each file that clang-format
# would change, and fails if there is one.
set -euo pipefail
cd "$1"
if ! command -v clang-format >/dev/null; then
    echo "clang-format is not installed" >&2
    exit 77
fi
mapfile -t sources < <(find . -path ./build -prune -o \( -name '*.cpp' -o -name '*.h' \) -print | sort)
status=0
for source in "${sources[@]}"; do
    if ! clang-format --dry-run --Werror "$source" 2>/dev/null; then
        echo "not formatted: $source (clang-format -i $source lays it out)" >&2
        status=1
    fi
done
exit "$status"
