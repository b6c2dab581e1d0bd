#!/bin/sh
# Runs the scale robot, play.py, with its arguments on the display that with-display.sh gives it.
set -eu
. "$(dirname "$0")/../tools.sh"
require import xwininfo xprop
# Debian's Python, which has Debian's imaging library.
python=/usr/bin/python3
"$python" -c "import PIL" 2>/dev/null || missing python3-pil
exec "$python" "$(dirname "$0")/play.py" "$@"
