#!/usr/bin/env bash
# Compiles the program's Windows resources with MinGW's windres and checks that the
# version resource carries 1, 3, 4 and the text "1.03.0004", and that the icon is in.
set -euo pipefail
. "$(dirname "$0")/tools.sh"
require x86_64-w64-mingw32-windres strings
rc=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

x86_64-w64-mingw32-windres -i "$rc" -O res -o "$work/bolmira.res"
strings -el "$work/bolmira.res" | grep -qx "1.03.0004" || { echo "FAIL: no version text 1.03.0004"; exit 1; }
# The fixed file info: its signature, its layout version, then 1.3 and 4.0 as file and product versions.
od -An -tx1 -v "$work/bolmira.res" | tr -d ' \n' | grep -q "bd04effe00000100030001000000040003000100000004" \
    || { echo "FAIL: the version numbers are not 1, 3, 4"; exit 1; }
strings -el "$work/bolmira.res" | grep -qx "IDI_ICON1" || { echo "FAIL: no icon"; exit 1; }
echo "PASS"
