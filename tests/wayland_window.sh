#!/usr/bin/env bash
# Runs the real program under a headless Wayland compositor and reads what the compositor
# holds from its scene graph: the splash is mapped as a top-level window whose app id is the
# name of the desktop entry $2 and gives way to the mode selection "Bolmira Quenvex" of the
# same app id; the program writes nothing on standard error (no warning) and does not crash.
set -uo pipefail
. "$(dirname "$0")/tools.sh"
require weston weston-debug
program=$1
app_id=$(basename "$2" .desktop)
work=$(mktemp -d)
compositor=
bolmira=
cleanup() {
    [ -n "$bolmira" ] && kill "$bolmira" 2>/dev/null
    [ -n "$compositor" ] && kill "$compositor" 2>/dev/null
    wait 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "FAIL: $*"; [ -f "$work/scene" ] && cat "$work/scene"; exit 1; }

# A runtime folder and socket of its own, so that no other compositor is reached.
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"
export WAYLAND_DISPLAY="bolmira-test-$$"
unset DISPLAY WAYLAND_SOCKET
weston --backend=headless-backend.so --use-pixman --width=1024 --height=768 --no-config --idle-time=0 \
       --socket="$WAYLAND_DISPLAY" --debug --log="$work/weston.log" >/dev/null 2>&1 &
compositor=$!
# Each wait here is bounded by a minute, which only ends a run that hangs.
deadline=$(($(now) + 60000000000))
until [ -S "$XDG_RUNTIME_DIR/$WAYLAND_DISPLAY" ] || [ "$(now)" -ge "$deadline" ]; do sleep 0.05; done
[ -S "$XDG_RUNTIME_DIR/$WAYLAND_DISPLAY" ] || { cat "$work/weston.log"; fail "weston did not start"; }

QT_QPA_PLATFORM=wayland "$program" 2>"$work/stderr" &
bolmira=$!

# The mapped top-level windows of clients, one a line: "WIDTHxHEIGHT 'title' of app-id".
# A closed window's fading copy belongs to no client and has no description.
toplevels() {
    timeout 10 weston-debug scene-graph >"$work/scene" 2>/dev/null
    awk '/View .*role xdg_toplevel.*top-level window / { sub(/.*top-level window /, ""); sub(/, 0x[0-9a-f]+\):$/, ""); view = $0 }
         view != "" && /position:/ { gsub(/[(),]/, " "); print ($5 - $2) "x" ($6 - $3), view; view = "" }' "$work/scene"
}

wait_for() { # a pattern the top-level windows must match, or with ! one they must not
    local deadline=$(($(now) + 60000000000))
    while [ "$(now)" -lt "$deadline" ]; do
        kill -0 "$bolmira" 2>/dev/null || fail "the program ended: $(cat "$work/stderr")"
        if [ "$1" = ! ]; then toplevels | grep -qE "$2" || return 0
        else toplevels | grep -qE "$1" && return 0
        fi
        sleep 0.05
    done
    return 1
}

splash="^484x309 '.*' of $app_id\$"
wait_for "$splash" || fail "no splash of $app_id: $(toplevels)"
echo "splash: $(toplevels | grep -E "$splash")"
wait_for "^[0-9]+x[0-9]+ 'Bolmira Quenvex' of $app_id\$" || fail "no mode selection of $app_id: $(toplevels)"
wait_for ! "$splash" || fail "the splash is still mapped: $(toplevels)"
echo "mode selection: $(toplevels)"
[ "$(toplevels | wc -l)" -eq 1 ] || fail "other windows are mapped: $(toplevels)"

kill -0 "$bolmira" 2>/dev/null || fail "the program ended"
[ -s "$work/stderr" ] && fail "the program wrote on standard error: $(cat "$work/stderr")"
echo "PASS"
