#!/usr/bin/env bash
# Checks the program's Windows resources as the windows-platform build compiles them: the
# version resource carries 1, 3, 4 and the text "1.03.0004", and the icon is in.
# Usage: windows_resource.sh FILE, which names the compiled resource object.
set -euo pipefail
. "$(dirname "$0")/tools.sh"
require strings od
res=$(cat "$1")
strings -el "$res" | grep -qx "1.03.0004" || { echo "FAIL: no version text 1.03.0004"; exit 1; }
# The fixed file info: its signature, its layout version, then 1.3 and 4.0 as file and product versions.
od -An -tx1 -v "$res" | tr -d ' \n' | grep -q "bd04effe00000100030001000000040003000100000004" \
    || { echo "FAIL: the version numbers are not 1, 3, 4"; exit 1; }
# A name in the object's resource directory is counted: its length, 9, comes first.
strings -el "$res" | grep -qx $'\tIDI_ICON1' || { echo "FAIL: no icon"; exit 1; }
echo "PASS"
