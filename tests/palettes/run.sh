#!/bin/sh
# Runs the palette robot, readable.py, with its arguments on the display that with-display.sh
# gives it, with the platform themes through which Qt takes GTK's theme and colour-scheme files.
set -eu
. "$(dirname "$0")/../tools.sh"
require import xwininfo xprop
python=/usr/bin/python3
"$python" -c "import PIL" 2>/dev/null || missing python3-pil
themes=$(qtpaths6 --query QT_INSTALL_PLUGINS)/platformthemes
[ -e "$themes/libqgtk3.so" ] || missing qt6-gtk-platformtheme
[ -e "$themes/libqt6ct.so" ] || missing qt6ct
here=$(cd "$(dirname "$0")/.." && pwd)
export PYTHONPATH="$here/robots:$here/wine:$here/palettes" PYTHONDONTWRITEBYTECODE=1
exec "$python" "$(dirname "$0")/readable.py" "$@"
