#!/usr/bin/env bash
# Runs the real program with no display it can reach: --help and --version answer and end with
# status 0, or 1 when their answer cannot be written (a full device, a closed stream); an unknown
# option, an argument (any after "--" included; each echoed with its control characters
# escaped), one of Qt's options without its value, a start without a display and a start whose
# displays do not answer each say so in one line and end with status 1; the latter passes on
# Qt's debugging output first when it is asked for. A platform named while its display's
# variable is unset ends with Qt's explanation, its control characters escaped, and one line.
set -uo pipefail
program=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0

# Runs the program with arguments "$@" and no display; sets status, out and err.
run() {
    env -u DISPLAY -u WAYLAND_DISPLAY -u WAYLAND_SOCKET -u QT_QPA_PLATFORM \
        timeout 20 "$program" "$@" >"$work/out" 2>"$work/err"
    finish
}

finish() {
    status=$?
    out=$(cat "$work/out")
    err=$(cat "$work/err")
}

expect() { # description, condition...
    local what=$1
    shift
    if "$@"; then echo "ok: $what"; else echo "FAIL: $what (status $status, out '$out', err '$err')"; failed=1; fi
}

lacks() { ! grep -q "$@"; }

# An error of one line on standard error, nothing on standard output, status 1.
expect_one_error_line() { # what
    expect "$1 ends with status 1" test "$status" -eq 1
    expect "$1 prints nothing on standard output" test -z "$out"
    expect "$1 writes one line" test "$(wc -l <"$work/err")" -eq 1
}

run --help
expect "--help ends with status 0" test "$status" -eq 0
expect "--help prints the usage" grep -q '^Usage: bolmira' "$work/out"
expect "--help names --version" grep -q -- '--version' "$work/out"
expect "--help lists Qt's options" grep -q -- '-platform NAME.*-style NAME\|-display DISPLAY' "$work/out"
expect "--help writes no error" test -z "$err"

run --version
expect "--version ends with status 0" test "$status" -eq 0
expect "--version prints 1.3.4" test "$out" = "bolmira 1.3.4"
expect "--version writes no error" test -z "$err"

for option in --help --version; do
    env -u DISPLAY -u WAYLAND_DISPLAY timeout 20 "$program" "$option" >/dev/full 2>"$work/err"
    status=$? out= err=$(cat "$work/err")
    expect "$option into a full device ends with status 1" test "$status" -eq 1
    expect "$option says that it could not write" grep -q 'cannot write.*No space left on device' "$work/err"
    env -u DISPLAY -u WAYLAND_DISPLAY timeout 20 "$program" "$option" >&- 2>"$work/err"
    status=$? out= err=$(cat "$work/err")
    expect "$option with standard output closed ends with status 1" test "$status" -eq 1
    expect "$option says that its output is closed" \
        test "$err" = "bolmira: cannot write the answer: Bad file descriptor"
done

run
expect_one_error_line "a start without a display"
expect "the line names what is missing" grep -q 'DISPLAY.*WAYLAND_DISPLAY' "$work/err"

for argument in --bogus -x game.txt; do
    run "$argument"
    expect_one_error_line "$argument"
    expect "the line names $argument and --help" grep -q -- "'$argument'.*bolmira --help" "$work/err"
done
run -style fusion --bogus
expect_one_error_line "--bogus after a Qt option"
expect "the line names --bogus" grep -q -- "'--bogus'" "$work/err"
run -- --help
expect_one_error_line "--help after --"
expect "the line names --help as an argument" \
    test "$err" = "bolmira: unexpected argument '--help'; 'bolmira --help' lists the options"
run game.txt
expect "a file name is named as an argument" \
    test "$err" = "bolmira: unexpected argument 'game.txt'; 'bolmira --help' lists the options"
run $'\e]0;x\a\nb'
expect_one_error_line "an argument of control characters"
expect "the line shows them escaped" \
    test "$err" = "bolmira: unexpected argument '\\x1b]0;x\\x07\\x0ab'; 'bolmira --help' lists the options"

for option in -platform -display --qwindowtitle; do
    run -style fusion "$option"
    expect_one_error_line "a bare $option"
    expect "the line names $option" \
        test "$err" = "bolmira: option '$option' needs a value; 'bolmira --help' lists the options"
done

# A display number that no X server holds, and a Wayland name with no socket in a runtime
# folder of its own.
number=100
while [ -e "/tmp/.X11-unix/X$number" ] || [ -e "/tmp/.X$number-lock" ]; do number=$((number + 1)); done
mkdir -m 700 "$work/runtime"
for platform in "" xcb; do
    env -u WAYLAND_SOCKET QT_QPA_PLATFORM=$platform DISPLAY=":$number" WAYLAND_DISPLAY=bolmira-none \
        XDG_RUNTIME_DIR="$work/runtime" timeout 20 "$program" >"$work/out" 2>"$work/err"
    finish
    what="a start whose displays do not answer${platform:+, on $platform alone}"
    expect_one_error_line "$what"
    tried=":$number or bolmira-none"
    [ -n "$platform" ] && tried=":$number"
    expect "$what names the displays Qt tried" test "$err" = "bolmira: cannot connect to display $tried"
done
# A platform named while its display's variable is unset: Qt's explanation is passed on, with
# the list of platforms, before the line naming the platform.
explained_failure() { # what, platform, first line of Qt's explanation
    expect "$1 ends with status 1" test "$status" -eq 1
    expect "$1 passes on Qt's explanation" grep -q "$3" "$work/err"
    expect "$1 passes on the list of platforms" grep -q '^Available platform plugins are: .*xcb' "$work/err"
    expect "$1 ends naming the platform" test "$(tail -n 1 "$work/err")" = "bolmira: cannot start Qt's platform '$2'"
}
run -platform xcb
explained_failure "-platform xcb with DISPLAY unset" xcb '^qt.qpa.xcb: could not connect to display'
env -u WAYLAND_DISPLAY -u WAYLAND_SOCKET QT_QPA_PLATFORM=wayland DISPLAY=":$number" XDG_RUNTIME_DIR="$work/runtime" \
    timeout 20 "$program" >"$work/out" 2>"$work/err"
finish
explained_failure "QT_QPA_PLATFORM=wayland with WAYLAND_DISPLAY unset" wayland '^Failed to create wl_display'

# Qt's own lines show the control characters of a name as the program's line does.
run -platform $'no\esuch'
expect "Qt's line shows the platform's name escaped" \
    grep -qF 'qt.qpa.plugin: Could not find the Qt platform plugin "no\x1bsuch" in ""' "$work/err"
expect "no line holds a raw escape" lacks $'\e' "$work/err"
expect "the last line names the platform escaped" \
    test "$(tail -n 1 "$work/err")" = "bolmira: cannot start Qt's platform 'no\x1bsuch'"

env -u WAYLAND_DISPLAY -u WAYLAND_SOCKET QT_QPA_PLATFORM=xcb DISPLAY=":$number" QT_DEBUG_PLUGINS=1 \
    XDG_RUNTIME_DIR="$work/runtime" timeout 20 "$program" >"$work/out" 2>"$work/err"
finish
what="QT_DEBUG_PLUGINS=1 and a display that does not answer"
expect "$what ends with status 1" test "$status" -eq 1
expect "$what passes on Qt's report of the plugins it loads" \
    grep -q '^qt.core.plugin.factoryloader: looking at ".*/libqxcb.so"' "$work/err"
expect "$what leaves Qt's warnings to the last line" lacks 'Could not load the Qt platform plugin' "$work/err"
expect "$what ends with the display" test "$(tail -n 1 "$work/err")" = "bolmira: cannot connect to display :$number"

exit "$failed"
