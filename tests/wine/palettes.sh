#!/usr/bin/env bash
# Unpacks the Windows zip and starts the program in it under Wine under each of Windows' High
# Contrast colour schemes, with visual styles off as Windows has them then, in a fresh prefix on
# the display that with-display.sh gives it; the palette robot measures every text it shows.
# Their pictures go to SCREENSHOT_DIR.
# Usage: palettes.sh ZIP SCREENSHOT_DIR WORK_DIR
set -euo pipefail
zip=$1 shots=$2 work=$3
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

# Windows' own values for its two High Contrast schemes, as "R G B" by system colour.
declare -A black=(
    [Window]="0 0 0" [WindowText]="255 255 255" [ButtonFace]="0 0 0" [ButtonText]="255 255 255"
    [Hilight]="26 235 255" [HilightText]="0 0 0" [GrayText]="63 242 63" [Menu]="0 0 0" [MenuText]="255 255 255"
    [MenuBar]="0 0 0" [MenuHilight]="26 235 255" [InfoWindow]="0 0 0" [InfoText]="255 255 255"
    [ButtonHilight]="255 255 255" [ButtonLight]="255 255 255" [ButtonShadow]="128 128 128"
    [ButtonDkShadow]="255 255 255" [WindowFrame]="255 255 255" [HotTrackingColor]="255 255 0"
)
declare -A white=(
    [Window]="255 255 255" [WindowText]="0 0 0" [ButtonFace]="255 255 255" [ButtonText]="0 0 0"
    [Hilight]="55 0 110" [HilightText]="255 255 255" [GrayText]="96 0 0" [Menu]="255 255 255" [MenuText]="0 0 0"
    [MenuBar]="255 255 255" [MenuHilight]="55 0 110" [InfoWindow]="255 255 255" [InfoText]="0 0 0"
    [ButtonHilight]="0 0 0" [ButtonLight]="0 0 0" [ButtonShadow]="128 128 128"
    [ButtonDkShadow]="0 0 0" [WindowFrame]="0 0 0" [HotTrackingColor]="0 0 159"
)
# Windows turns visual styles off under High Contrast; Qt then draws in the scheme's colours.
wine reg add 'HKCU\Software\Microsoft\Windows\CurrentVersion\ThemeManager' /v ThemeActive /d 0 /f >/dev/null

export PYTHONPATH="$here/../robots:$here:$here/../palettes" PYTHONDONTWRITEBYTECODE=1
status=0
for scheme in black white; do
    declare -n colours=$scheme
    for name in "${!colours[@]}"; do
        wine reg add 'HKCU\Control Panel\Colors' /v "$name" /d "${colours[$name]}" /f >/dev/null
    done
    # Wine takes the colours only in a session started after they are written.
    wineserver -w
    "$python" "$here/../palettes/readable.py" --given "wine-high-contrast-$scheme" bolmira.exe "$shots" \
        -- wine "$program" || status=1
    wineserver -k 2>/dev/null || true
    wineserver -w
done
exit "$status"
