#!/usr/bin/env bash
# Unpacks the Windows zip and starts the program in it under Wine at each SETTING, in one fresh
# prefix on the display that with-display.sh gives it; scales.py reads and plays both game
# windows at each. A SETTING is a resolution in dots per inch, as Windows' display scale sets
# it (120 is 125 %, 144 is 150 %), or one with Qt's own scale factor as well, DPIxFACTOR.
# Their pictures go to SCREENSHOT_DIR.
# Usage: scales.sh ZIP SCREENSHOT_DIR WORK_DIR SETTING...
set -euo pipefail
zip=$1 shots=$2 work=$3
shift 3
here=$(dirname "$0")
. "$here/../tools.sh"
. "$here/prefix.sh"
require wine wineserver unzip import xwininfo xprop
# Debian's Python, which has Debian's imaging library.
python=/usr/bin/python3
"$python" -c "import PIL" 2>/dev/null || missing python3-pil

rm -rf "$shots"
mkdir -p "$shots"
unpacked_zip "$zip" "$work"
fresh_prefix "$work/prefix"

# The robots' shared modules; their compiled caches stay out of the source tree.
export PYTHONPATH="$here/../robots" PYTHONDONTWRITEBYTECODE=1
for setting in "$@"; do
    dpi=${setting%%x*} factor=
    [ "$dpi" = "$setting" ] || factor=${setting#*x}
    # A Windows program reads both once, when it starts: the resolution where Windows' display
    # settings write it, Qt's factor from the user's environment.
    wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$dpi" /f >/dev/null
    if [ -n "$factor" ]; then
        wine reg add 'HKCU\Environment' /v QT_SCALE_FACTOR /d "$factor" /f >/dev/null
    else
        wine reg delete 'HKCU\Environment' /v QT_SCALE_FACTOR /f >/dev/null 2>&1 || true
    fi
    "$python" "$here/scales.py" "$shots" "$dpi" "${factor:-1}" -- wine "$program"
done
