#!/usr/bin/env bash
# Brings the Windows zip and installer that scripts/windows made up to date with this tree, for
# the tests that run them: the program is built again where its sources changed, then packed
# again, so that no test plays a package of older sources. Skipped where scripts/windows has
# not made the Windows build.
# Usage: zip.sh SOURCE_DIR
set -euo pipefail
source_dir=$1
. "$source_dir/tests/tools.sh"
[ -f "$source_dir/build/windows/CMakeCache.txt" ] || missing "the Windows build, which scripts/windows makes,"
cmake --build "$source_dir/build/windows" --parallel 4 >/dev/null
cd "$source_dir"
cpack --preset windows >/dev/null
ls build/windows/bolmira-*-windows.zip build/windows/bolmira-*-windows-setup.exe
