#!/usr/bin/env bash
# Builds the Windows platform layer, its Wine test programs and the program's resources with
# the windows-platform preset, into BUILD_DIR, for the tests that run them.
# Usage: build.sh SOURCE_DIR BUILD_DIR
set -euo pipefail
. "$1/tests/tools.sh"
require x86_64-w64-mingw32-g++-posix x86_64-w64-mingw32-windres x86_64-w64-mingw32-widl
cmake -S "$1" -B "$2" --preset windows-platform >/dev/null
cmake --build "$2" --parallel 4
