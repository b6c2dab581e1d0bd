#!/bin/sh
# Runs a command on a virtual X display of its own, with a window manager that frames
# the windows, then stops both. The display number is one that is free.
set -eu
. "$(dirname "$0")/tools.sh"
require Xvfb openbox
dir=$(mktemp -d)
cleanup() {
    [ -n "${wm:-}" ] && kill "$wm" 2>/dev/null
    [ -n "${xvfb:-}" ] && kill "$xvfb" 2>/dev/null
    rm -rf "$dir"
}
trap cleanup EXIT

# Waits up to $3 tenths of a second for file $1 to be written by process $2; on failure
# shows that process's log, $4.
wait_for() {
    tries=0
    until [ -s "$1" ]; do
        tries=$((tries + 1))
        if [ "$tries" -gt "$3" ] || ! kill -0 "$2" 2>/dev/null; then
            cat "$4" >&2
            exit 1
        fi
        sleep 0.1
    done
}

Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$dir/display" 2>"$dir/xvfb.log" &
xvfb=$!
wait_for "$dir/display" "$xvfb" 100 "$dir/xvfb.log"
DISPLAY=":$(cat "$dir/display")"
export DISPLAY

# The window manager is ready once it has run its start-up command; a window mapped
# while it is still starting can stay unframed and unexposed on a loaded machine.
openbox --sm-disable --startup "sh -c 'echo ready >$dir/wm-ready'" >"$dir/openbox.log" 2>&1 &
wm=$!
wait_for "$dir/wm-ready" "$wm" 300 "$dir/openbox.log"

status=0
"$@" || status=$?
exit "$status"
