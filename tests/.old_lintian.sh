#!/usr/bin/env bash
# Builds the Debian package as the package preset does, in a folder of its own, and
# runs lintian on it: any error or warning fails. Checks too what lintian cannot see
# from the package alone: the program is in the games folder, built with the stack
# protector, and the changelog's latest version is the package's.
# Usage: package_lintian.sh SOURCE_DIR BUILD_DIR
set -euo pipefail
. "$(dirname "$0")/tools.sh"
require cmake cpack lintian dpkg-deb dpkg-parsechangelog objdump
source_dir=$1
build_dir=$2

fail() { echo "FAIL: $*"; exit 1; }

rm -rf "$build_dir"
cmake -S "$source_dir" --preset package -B "$build_dir" >/dev/null
cmake --build "$build_dir" --target bolmira bolmira_documents --parallel 4 >/dev/null
cpack --config "$build_dir/CPackConfig.cmake" -B "$build_dir/out" >/dev/null
package=$(ls "$build_dir"/out/bolmira_*.deb)

lintian --display-info --pedantic --fail-on error,warning "$package" || fail "lintian"
echo "lintian: no error and no warning on $(basename "$package")"

dpkg-deb -x "$package" "$build_dir/unpacked"
cd "$build_dir/unpacked"
[ -x usr/games/bolmira ] || fail "the program is not in /usr/games"
[ ! -e usr/bin ] || fail "the package has a /usr/bin"
grep -q __stack_chk_fail <<<"$(objdump -T usr/games/bolmira)" || fail "the program is built without the stack protector"
zcat usr/share/doc/bolmira/changelog.gz >"$build_dir/changelog"
[ "$(dpkg-parsechangelog -l "$build_dir/changelog" -S Version)" = "$(dpkg-deb -f "$package" Version)" ] \
    || fail "the changelog's latest version is not the package's"
echo "PASS"
