#!/bin/sh
# Runs the scale robot, play.py, with its arguments on the display that with-display.sh gives it.
set -eu
. "$(dirname "$0")/../tools.sh"
require import xwininfo xprop
# Debian's Python, which has Debian's imaging library.
python=/usr/bin/python3
"$python" -c "import PIL" 2>/dev/null || missing python3-pil
# The robots' shared modules and the reader of the screen; their compiled caches stay out of
# the source tree.
here=$(cd "$(dirname "$0")/.." && pwd)
export PYTHONPATH="$here/robots:$here/wine" PYTHONDONTWRITEBYTECODE=1
exec "$python" "$(dirname "$0")/play.py" "$@"
