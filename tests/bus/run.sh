#!/bin/sh
# Plays PROGRAM ($1) from the keyboard with the bus robot, in a D-Bus session of its own that
# starts the accessibility bus when Qt asks for it. Needs a display (tests/with-display.sh).
set -eu
. "$(dirname "$0")/../tools.sh"
require dbus-run-session /usr/libexec/at-spi-bus-launcher
# Debian's client library for the bus is a module of the system's own interpreter.
python=/usr/bin/python3
"$python" -c "import pyatspi" 2>/dev/null || missing python3-pyatspi
# The robots' shared modules; their compiled caches stay out of the source tree.
export PYTHONPATH="$(cd "$(dirname "$0")/../robots" && pwd)" PYTHONDONTWRITEBYTECODE=1
exec dbus-run-session -- "$python" "$(dirname "$0")/play_by_keyboard.py" "$1"
