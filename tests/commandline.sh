#!/usr/bin/env bash
# Runs the real program with no display at all: --help and --version answer and end with
# status 0, a plain start says in one line what is missing and ends with status 1.
set -uo pipefail
program=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0

# Runs the program with arguments "$@" and no display; sets status, out and err.
run() {
    env -u DISPLAY -u WAYLAND_DISPLAY -u WAYLAND_SOCKET -u QT_QPA_PLATFORM \
        timeout 20 "$program" "$@" >"$work/out" 2>"$work/err"
    status=$?
    out=$(cat "$work/out")
    err=$(cat "$work/err")
}

expect() { # description, condition...
    local what=$1
    shift
    if "$@"; then echo "ok: $what"; else echo "FAIL: $what (status $status, out '$out', err '$err')"; failed=1; fi
}

run --help
expect "--help ends with status 0" test "$status" -eq 0
expect "--help prints the usage" grep -q '^Usage: bolmira' "$work/out"
expect "--help names --version" grep -q -- '--version' "$work/out"
expect "--help writes no error" test -z "$err"

run --version
expect "--version ends with status 0" test "$status" -eq 0
expect "--version prints 1.3.4" test "$out" = "bolmira 1.3.4"
expect "--version writes no error" test -z "$err"

run
expect "a start without a display ends with status 1" test "$status" -eq 1
expect "it prints nothing on standard output" test -z "$out"
expect "it writes one line" test "$(wc -l <"$work/err")" -eq 1
expect "the line names what is missing" grep -q 'DISPLAY.*WAYLAND_DISPLAY' "$work/err"

exit "$failed"
