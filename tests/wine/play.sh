#!/usr/bin/env bash
# Unpacks the Windows zip and plays the program in it under Wine, in a fresh prefix of its own,
# on the display that with-display.sh gives it; the screenshots go to SCREENSHOT_DIR.
# TOOL is a Windows program that leaves ran.txt beside itself when started: the test puts it
# in the prefix as the system-information tool that the registry names.
# Usage: play.sh ZIP TOOL SCREENSHOT_DIR WORK_DIR
set -euo pipefail
zip=$1 stand_in=$2 shots=$3 work=$4
here=$(dirname "$0")
. "$here/../tools.sh"
. "$here/prefix.sh"
require wine wineserver unzip tesseract import xwininfo xprop fc-list
# Debian's Python, which has Debian's imaging library.
python=/usr/bin/python3
"$python" -c "import PIL" 2>/dev/null || missing python3-pil
[ -f "$stand_in" ] || { echo "FAIL: no $stand_in"; exit 1; }

rm -rf "$shots"
mkdir -p "$shots"
unpacked_zip "$zip" "$work"

started=$(now)
fresh_prefix "$work/prefix"
tool_dir="$WINEPREFIX/drive_c/Herramientas del sistema"
mkdir -p "$tool_dir"
cp "$stand_in" "$tool_dir/MSINFO32.EXE"
echo "prefix ready in $(seconds_since "$started") s"

# The robots' shared modules; their compiled caches stay out of the source tree.
export PYTHONPATH="$here/../robots" PYTHONDONTWRITEBYTECODE=1
"$python" "$here/play.py" "$shots" "$tool_dir/ran.txt" 'C:\Herramientas del sistema' -- wine "$program"
