#!/usr/bin/env bash
# Unpacks the Windows zip and starts the program in it under Wine at each of the resolutions
# DPI (as Windows' display scale sets them: 120 is 125 %, 144 is 150 %), in one fresh prefix
# on the display that with-display.sh gives it; scales.py reads and plays both game windows at
# each. Their pictures go to SCREENSHOT_DIR.
# Usage: scales.sh ZIP SCREENSHOT_DIR WORK_DIR DPI...
set -euo pipefail
zip=$1 shots=$2 work=$3
shift 3
here=$(dirname "$0")
. "$here/../tools.sh"
require wine wineserver unzip import xwininfo xprop
# Debian's Python, which has Debian's imaging library.
python=/usr/bin/python3
"$python" -c "import PIL" 2>/dev/null || missing python3-pil
[ -f "$zip" ] || missing "the Windows zip, which scripts/windows builds,"

rm -rf "$work" "$shots"
mkdir -p "$work" "$shots"
unzip -q "$zip" -d "$work"
program=$(find "$work" -maxdepth 2 -name bolmira.exe)
. "$here/prefix.sh"
fresh_prefix "$work/prefix"

# The robots' shared modules; their compiled caches stay out of the source tree.
export PYTHONPATH="$here/../robots" PYTHONDONTWRITEBYTECODE=1
for dpi in "$@"; do
    # A Windows program reads the resolution once, when it starts; the settings the value
    # window of Windows' display settings writes.
    wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$dpi" /f >/dev/null
    "$python" "$here/scales.py" "$shots" "$dpi" -- wine "$program"
done
