#!/usr/bin/env bash
# Runs the real program on the X display it is given (tests/with-display.sh starts one): an
# unknown option ends it with status 1 and one line, as without a display, while Qt's own
# options are Qt's: with DISPLAY unset, `-display` and `-style` bring the splash up there.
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
splash=
for _ in $(seq 400); do
    splash=$(xwininfo -root -tree | grep -E '\("bolmira" "[^"]*"\)  484x309' | awk '{print $1}' | head -n 1)
    [ -n "$splash" ] && break
    sleep 0.05
done
[ -n "$splash" ] || fail "with -display and -style the splash does not appear"
[ ! -s "$work/err" ] || fail "with -display and -style it writes: $(cat "$work/err")"
echo "-display $DISPLAY -style fusion: splash shown as window ${splash:-none}"

[ "$failed" -eq 0 ] && echo PASS
exit "$failed"
