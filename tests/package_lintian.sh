#!/usr/bin/env bash
# Runs lintian on the Debian package that package_build.sh made in BUILD_DIR: any error or
# warning fails. Checks too what lintian cannot see from the package alone: the program is in
# the games folder, built with the stack protector, and the changelog's latest version is the
# package's.
# Usage: package_lintian.sh BUILD_DIR
set -euo pipefail
. "$(dirname "$0")/tools.sh"
require lintian dpkg-deb dpkg-parsechangelog objdump
package=$(ls "$1"/out/bolmira_*.deb)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() { echo "FAIL: $*"; exit 1; }

lintian --display-info --pedantic --fail-on error,warning "$package" || fail "lintian"
echo "lintian: no error and no warning on $(basename "$package")"

dpkg-deb -x "$package" "$work/unpacked"
cd "$work/unpacked"
[ -x usr/games/bolmira ] || fail "the program is not in /usr/games"
[ ! -e usr/bin ] || fail "the package has a /usr/bin"
grep -q __stack_chk_fail <<<"$(objdump -T usr/games/bolmira)" || fail "the program is built without the stack protector"
zcat usr/share/doc/bolmira/changelog.gz >"$work/changelog"
[ "$(dpkg-parsechangelog -l "$work/changelog" -S Version)" = "$(dpkg-deb -f "$package" Version)" ] \
    || fail "the changelog's latest version is not the package's"
echo "PASS"
