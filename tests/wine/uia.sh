#!/usr/bin/env bash
# Unpacks the Windows zip and plays the program in it under Wine, in a fresh prefix of its own,
# on the display that with-display.sh gives it, as a screen reader meets it: uia.py reads the
# program's UI Automation elements and events through the probe in PROBE_DIR
# (uiainject.exe and uiaprobe.dll, which the windows-platform preset builds).
# Usage: uia.sh ZIP PROBE_DIR WORK_DIR
set -euo pipefail
zip=$1 probes=$2 work=$3
here=$(dirname "$0")
. "$here/../tools.sh"
. "$here/prefix.sh"
require wine wineserver unzip xwininfo
python=/usr/bin/python3
"$python" -c "import PIL" 2>/dev/null || missing python3-pil
for file in uiainject.exe uiaprobe.dll; do
    [ -f "$probes/$file" ] || { echo "FAIL: no $probes/$file"; exit 1; }
done

unpacked_zip "$zip" "$work"
fresh_prefix "$work/prefix"

export PYTHONPATH="$here/../robots" PYTHONDONTWRITEBYTECODE=1
"$python" "$here/uia.py" "$probes/uiainject.exe" "$probes/uiaprobe.dll" -- wine "$program"
