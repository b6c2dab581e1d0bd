#!/bin/sh
# Runs COMMAND ($@) in a D-Bus session of its own, with the accessibility bus started and told
# that a screen reader is on, as Orca tells it when it starts. Needs a display
# (tests/with-display.sh), on which Qt's bridge to the screen readers then turns on.
set -eu
. "$(dirname "$0")/tools.sh"
require dbus-run-session dbus-send /usr/libexec/at-spi-bus-launcher
exec dbus-run-session -- sh -c '
dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.freedesktop.DBus.Properties.Set \
    string:org.a11y.Status string:ScreenReaderEnabled variant:boolean:true >/dev/null
exec "$@"' sh "$@"
