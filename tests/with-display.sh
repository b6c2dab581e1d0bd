#!/bin/sh
# Runs a command on a virtual X display of its own and stops the display afterwards; every
# test or script that needs a display starts it through here.
#
#     tests/with-display.sh [--no-window-manager] [--screen WIDTHxHEIGHT] COMMAND [ARGUMENT...]
#
# The display is an Xvfb of 1024 x 768 pixels (or the --screen size) at 24 bits on a free
# display number, with the Openbox window manager framing the windows, unless
# --no-window-manager asks for the bare server. COMMAND starts only once the server accepts
# clients and the window manager has started, and it finds DISPLAY set, QT_QPA_PLATFORM=xcb,
# and XDG_RUNTIME_DIR set to a private folder if it was unset. The exit status is COMMAND's;
# 77 (skipped, for ctest) when Xvfb or Openbox is not installed, and 1 when either fails to
# start, after showing its log.
set -eu
. "$(dirname "$0")/tools.sh"

window_manager=openbox
if [ "${1:-}" = --no-window-manager ]; then
    window_manager=
    shift
fi
size=1024x768
if [ "${1:-}" = --screen ]; then
    size=$2
    shift 2
fi
require Xvfb $window_manager

dir=$(mktemp -d)
cleanup() {
    [ -n "${wm:-}" ] && kill "$wm" 2>/dev/null
    [ -n "${xvfb:-}" ] && kill "$xvfb" 2>/dev/null
    rm -rf "$dir"
}
trap cleanup EXIT

# Waits for file $1 to be written by process $2, up to a minute, which only ends a start that
# hangs; on failure shows that process's log, $3.
wait_for() {
    deadline=$(($(now) + 60000000000))
    until [ -s "$1" ]; do
        if [ "$(now)" -gt "$deadline" ] || ! kill -0 "$2" 2>/dev/null; then
            cat "$3" >&2
            echo "the virtual display did not start" >&2
            exit 1
        fi
        sleep 0.1
    done
}

# Xvfb picks a free display itself and writes its number once it accepts clients.
Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp 3>"$dir/display" 2>"$dir/xvfb.log" &
xvfb=$!
wait_for "$dir/display" "$xvfb" "$dir/xvfb.log"
DISPLAY=":$(cat "$dir/display")"
QT_QPA_PLATFORM=xcb
export DISPLAY QT_QPA_PLATFORM
if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
    XDG_RUNTIME_DIR="$dir/runtime"
    mkdir -m 700 "$XDG_RUNTIME_DIR"
    export XDG_RUNTIME_DIR
fi

# The window manager is ready once it has run its start-up command; a window mapped
# while it is still starting can stay unframed and unexposed on a loaded machine.
if [ -n "$window_manager" ]; then
    openbox --sm-disable --startup "sh -c 'echo ready >$dir/wm-ready'" >"$dir/openbox.log" 2>&1 &
    wm=$!
    wait_for "$dir/wm-ready" "$wm" "$dir/openbox.log"
fi

status=0
"$@" || status=$?
exit "$status"
