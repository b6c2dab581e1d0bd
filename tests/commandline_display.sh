#!/usr/bin/env bash
# Runs the real program on the X display it is given (tests/with-display.sh starts one): an
# unknown option ends it with status 1 and one line, as without a display, while Qt's own
# options are Qt's: with DISPLAY unset, `-display` and `-style` bring the splash up there.
# With any one of its standard streams closed, and a warning of Qt's due (XDG_RUNTIME_DIR
# unset), it still reaches the mode selection.
set -uo pipefail
. "$(dirname "$0")/tools.sh"
require xwininfo
program=$1
[ -n "${DISPLAY:-}" ] || { echo "FAIL: no X display; run this under tests/with-display.sh"; exit 1; }
work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null; rm -rf "$work"' EXIT
failed=0
fail() { echo "FAIL: $*"; failed=1; }

timeout 20 "$program" --bogus >"$work/out" 2>"$work/err"
status=$?
[ "$status" -eq 1 ] || fail "--bogus on a display ends with status $status"
[ ! -s "$work/out" ] || fail "--bogus prints on standard output: $(cat "$work/out")"
[ "$(wc -l <"$work/err")" -eq 1 ] && grep -q -- "'--bogus'.*bolmira --help" "$work/err" ||
    fail "--bogus on a display says: $(cat "$work/err")"
echo "--bogus: status $status, $(cat "$work/err")"

env -u DISPLAY -u QT_QPA_PLATFORM -u WAYLAND_DISPLAY "$program" -display "$DISPLAY" -style fusion 2>"$work/err" &
styled=$!
splash=
for _ in $(seq 400); do
    splash=$(xwininfo -root -tree | grep -E '\("bolmira" "[^"]*"\)  484x309' | awk '{print $1}' | head -n 1)
    [ -n "$splash" ] && break
    sleep 0.05
done
[ -n "$splash" ] || fail "with -display and -style the splash does not appear"
[ ! -s "$work/err" ] || fail "with -display and -style it writes: $(cat "$work/err")"
echo "-display $DISPLAY -style fusion: splash shown as window ${splash:-none}"
kill "$styled"
wait "$styled" 2>/dev/null

# Succeeds once the mode selection is shown, within 20 s.
wait_for_mode_selection() {
    for _ in $(seq 400); do
        [[ $(xwininfo -root -tree) == *'"Bolmira Quenvex"'* ]] && return 0
        sleep 0.05
    done
    return 1
}

for stream in 0 1 2; do
    case $stream in
    0) env -u XDG_RUNTIME_DIR "$program" <&- 2>/dev/null & ;;
    1) env -u XDG_RUNTIME_DIR "$program" >&- 2>/dev/null & ;;
    2) env -u XDG_RUNTIME_DIR "$program" 2>&- & ;;
    esac
    started=$!
    if wait_for_mode_selection; then
        echo "descriptor $stream closed: the mode selection appears"
    else
        fail "with descriptor $stream closed the mode selection does not appear"
    fi
    kill "$started"
    wait "$started" 2>/dev/null
done

[ "$failed" -eq 0 ] && echo PASS
exit "$failed"
