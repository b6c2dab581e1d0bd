#!/usr/bin/env bash
# Builds the Debian package as the package preset does, in a folder of its own, once for the
# tests that check it: the package goes to BUILD_DIR/out.
# Usage: package_build.sh SOURCE_DIR BUILD_DIR
set -euo pipefail
. "$(dirname "$0")/tools.sh"
require cmake cpack dpkg-deb dpkg-shlibdeps
source_dir=$1
build_dir=$2

rm -rf "$build_dir"
cmake -S "$source_dir" --preset package -B "$build_dir" >/dev/null
cmake --build "$build_dir" --target bolmira bolmira_documents --parallel 4 >/dev/null
cpack --config "$build_dir/CPackConfig.cmake" -B "$build_dir/out" >/dev/null
ls "$build_dir"/out/bolmira_*.deb
