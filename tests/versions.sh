#!/bin/sh
# The one version everywhere a user or a packager reads it: the program's --version, the
# newest entry of the package's changelog, the newest release in the metainfo that a software
# centre shows, and the manual page's footer.
# Usage: versions.sh SOURCE_DIR PROGRAM MANUAL_PAGE (the configured one, not compressed)
set -eu
. "$(dirname "$0")/tools.sh"
require dpkg-parsechangelog
source=$1
program=$(env -u DISPLAY -u WAYLAND_DISPLAY "$2" --version | sed -n 's/^bolmira //p')
changelog=$(dpkg-parsechangelog -l "$source/package/changelog" -SVersion)
metainfo=$(sed -n 's/.*<release version="\([^"]*\)".*/\1/p' "$source/desktop/com.quenvex.Bolmira.metainfo.xml" \
           | head -n 1)
manual=$(sed -n 's/^\.TH BOLMIRA 6 "" "Bolmira \([^"]*\)".*/\1/p' "$3")
echo "program $program, changelog $changelog, metainfo $metainfo, manual page $manual"
[ -n "$program" ] && [ "$changelog" = "$program" ] && [ "$metainfo" = "$program" ] && [ "$manual" = "$program" ] \
    || { echo "FAIL: the versions differ, or the manual page is not in section 6"; exit 1; }
echo "PASS"
