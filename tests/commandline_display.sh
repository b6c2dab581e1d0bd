#!/usr/bin/env bash
# Runs the real program on the X display it is given (tests/with-display.sh starts one): an
# unknown option ends it with status 1 and one line, as without a display, while Qt's own
# options are Qt's: with DISPLAY unset, `-display` and `-style` bring the splash up there.
# With any one of its standard streams closed, and a warning of Qt's due (XDG_RUNTIME_DIR
# unset), it still reaches the mode selection. "--" ends the options and the game starts; a
# scale factor that is not positive, infinite or above 8 is ignored with one line, and a valid
# one is kept; a visual that the display does not have is refused in one line. When
# Qt's platform cannot start on a display that answers (a library of the X plugin broken, a
# platform of no such name), Qt's own explanation comes first, its debugging output too when
# asked for, then one line naming the platform, and the status is 1. A key that types a
# character on the splash (Enter, Esc) ends the program; an arrow leaves it to give way.
set -uo pipefail
. "$(dirname "$0")/tools.sh"
require xwininfo xdpyinfo python3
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

# Prints the id of the first window whose line in the window tree matches $1; the bound of a
# minute only ends a run that hangs.
window_matching() {
    local id deadline=$(($(now) + 60000000000))
    while [ "$(now)" -lt "$deadline" ]; do
        id=$(xwininfo -root -tree | grep -E -m 1 "$1" | awk '{print $1}')
        [ -n "$id" ] && { echo "$id"; return 0; }
        sleep 0.05
    done
    return 1
}

# Waits for process $1 to end, up to a minute.
ended() {
    local deadline=$(($(now) + 60000000000))
    while kill -0 "$1" 2>/dev/null; do
        [ "$(now)" -lt "$deadline" ] || return 1
        sleep 0.05
    done
}
splash_at_100='\("bolmira" "[^"]*"\)  484x309'
mode_selection='"Bolmira Quenvex"'

env -u DISPLAY -u QT_QPA_PLATFORM -u WAYLAND_DISPLAY "$program" -display "$DISPLAY" -style fusion -- 2>"$work/err" &
started=$!
splash=$(window_matching "$splash_at_100") || fail "with -display, -style and -- the splash does not appear"
[ ! -s "$work/err" ] || fail "with -display, -style and -- it writes: $(cat "$work/err")"
echo "-display $DISPLAY -style fusion --: splash shown as window ${splash:-none}"
kill "$started"
wait "$started" 2>/dev/null

# Each case: a factor to be ignored and why.
mode_selection_at_100='"Bolmira Quenvex": \("bolmira" "[^"]*"\)  312x213'
for case in '-1|not a positive number' '0|not a positive number' 'nan|not a positive number' 'inf|infinite' \
    '100|above 8, more than any display needs' '1e9|above 8, more than any display needs'; do
    factor=${case%%|*}
    QT_SCALE_FACTOR=$factor "$program" 2>"$work/err" &
    started=$!
    window_matching "$mode_selection_at_100" >/dev/null ||
        fail "with QT_SCALE_FACTOR=$factor the mode selection does not appear at 100 %"
    warning="bolmira: QT_SCALE_FACTOR '$factor' is ${case#*|}; it is ignored"
    [ "$(cat "$work/err")" = "$warning" ] || fail "with QT_SCALE_FACTOR=$factor it writes: $(cat "$work/err")"
    echo "QT_SCALE_FACTOR=$factor: the mode selection appears after $(cat "$work/err")"
    kill "$started"
    wait "$started" 2>/dev/null
done
QT_SCALE_FACTOR=2 "$program" 2>"$work/err" &
started=$!
window_matching '\("bolmira" "[^"]*"\)  968x618' >/dev/null || fail "with QT_SCALE_FACTOR=2 no splash of twice the size"
[ ! -s "$work/err" ] || fail "with QT_SCALE_FACTOR=2 it writes: $(cat "$work/err")"
kill "$started"
wait "$started" 2>/dev/null

# A visual that the X display does not have is refused in one line, where Qt's X platform
# would crash making the first window; the display's own default visual is Qt's to use.
timeout 20 "$program" -visual 1 >"$work/out" 2>"$work/err"
status=$?
[ "$status" -eq 1 ] && [ ! -s "$work/out" ] &&
    [ "$(cat "$work/err")" = "bolmira: the X display has no visual 0x1, which -visual asks for" ] ||
    fail "-visual 1 ends with status $status after: $(cat "$work/err")"
echo "-visual 1: status $status, $(cat "$work/err")"
default_visual=$(xdpyinfo | awk '/default visual id:/ { print $4; exit }')
"$program" -visual "$default_visual" 2>"$work/err" &
started=$!
window_matching "$splash_at_100" >/dev/null || fail "with -visual $default_visual, the default, the splash does not appear"
[ ! -s "$work/err" ] || fail "with -visual $default_visual it writes: $(cat "$work/err")"
kill "$started"
wait "$started" 2>/dev/null

for stream in 0 1 2; do
    case $stream in
    0) env -u XDG_RUNTIME_DIR "$program" <&- 2>/dev/null & ;;
    1) env -u XDG_RUNTIME_DIR "$program" >&- 2>/dev/null & ;;
    2) env -u XDG_RUNTIME_DIR "$program" 2>&- & ;;
    esac
    started=$!
    if window_matching "$mode_selection" >/dev/null; then
        echo "descriptor $stream closed: the mode selection appears"
    else
        fail "with descriptor $stream closed the mode selection does not appear"
    fi
    kill "$started"
    wait "$started" 2>/dev/null
done

# Runs the program with arguments "$@" in the environment's additions before them, up to
# "--"; sets status and err, and checks that it ended with status 1 after Qt's explanation,
# ending with the line $expected_line and saying nothing of a display that did not answer.
failed_start() { # what, expected_line, VARIABLE=VALUE... -- ARGUMENT...
    local what=$1 expected_line=$2
    shift 2
    local variables=()
    while [ "$1" != -- ]; do variables+=("$1"); shift; done
    shift
    env "${variables[@]}" timeout 20 "$program" "$@" >/dev/null 2>"$work/err"
    status=$?
    [ "$status" -eq 1 ] || fail "$what ends with status $status"
    [ "$(tail -n 1 "$work/err")" = "$expected_line" ] || fail "$what does not end with '$expected_line'"
    ! grep -q 'cannot connect' "$work/err" || fail "$what says that the display did not answer"
    echo "$what: status $status, $(wc -l <"$work/err") lines, the last: $(tail -n 1 "$work/err")"
}

# libxcb-icccm is linked by Qt's X plugin and not by the program, so only the plugin fails.
mkdir "$work/lib"
: >"$work/lib/libxcb-icccm.so.4"
broken="LD_LIBRARY_PATH=$work/lib${LD_LIBRARY_PATH:+:$LD_LIBRARY_PATH}"
failed_start "a broken libxcb-icccm" "bolmira: cannot start Qt's platform 'xcb'" "$broken" --
grep -q 'Could not load the Qt platform plugin "xcb" in "" even though it was found' "$work/err" ||
    fail "with a broken libxcb-icccm Qt's explanation is not passed on: $(cat "$work/err")"
grep -q '^Available platform plugins are: .*xcb' "$work/err" || fail "with a broken libxcb-icccm no list of plugins"

failed_start "QT_DEBUG_PLUGINS=1 and a broken libxcb-icccm" "bolmira: cannot start Qt's platform 'xcb'" \
    "$broken" QT_DEBUG_PLUGINS=1 --
grep -q '^qt.core.plugin.factoryloader: looking at ".*/libqxcb.so"' "$work/err" &&
    grep -q "cannot load: .*libxcb-icccm.so.4: file too short" "$work/err" ||
    fail "with QT_DEBUG_PLUGINS=1 Qt's report of the plugins it loads is not passed on"

failed_start "-platform nosuch" "bolmira: cannot start Qt's platform 'nosuch'" -- -platform nosuch
grep -q 'Could not find the Qt platform plugin "nosuch"' "$work/err" &&
    grep -q '^Available platform plugins are: .*xcb' "$work/err" || fail "-platform nosuch does not list the platforms there are: $(cat "$work/err")"

# Presses key $1 through XTest, as a user's keyboard does, on the first window whose line in
# the window tree matches $2, as soon as it holds the input focus as the X server reports it,
# if that comes within 1 s of the window's appearing in the tree; Qt makes the splash's window
# as it shows the splash, just after its 1.5 s timer starts, so the key comes well before the
# splash gives way by itself. Writes file $3 once it watches the tree, and on standard output
# what it did; its status is 0 once pressed, 1 when too late, 2 when no such window came.
press_on_window() {
    PYTHONPATH="$(dirname "$0")/robots" python3 - "$@" <<'EOF'
import re, subprocess, sys, time, xtest
key, pattern, ready = sys.argv[1], re.compile(sys.argv[2]), sys.argv[3]
keyboard = xtest.XTest()
with open(ready, "w") as file:
    file.write("watching\n")
deadline, window = time.monotonic() + xtest.TIMEOUT, None
while window is None:
    if time.monotonic() > deadline:
        sys.exit(2)
    tree = subprocess.run(["xwininfo", "-root", "-tree"], capture_output=True, text=True).stdout
    line = next((line for line in tree.splitlines() if pattern.search(line)), None)
    if line:
        window, appeared = int(line.split()[0], 16), time.monotonic()
    else:
        time.sleep(0.02)
while time.monotonic() < appeared + 1:
    if keyboard.press_in(window, key):
        print(f"{key} pressed on the focused splash {(time.monotonic() - appeared) * 1000:.0f} ms after it appeared")
        sys.exit(0)
    time.sleep(0.01)
sys.exit(1)
EOF
}

# Starts the program, with the presser of key $1 on its splash already watching, so that its
# own start costs the splash none of its time; a loaded machine may need another start for
# the press to come in time, which the output counts. Sets started.
press_on_splash() {
    local attempt presser status
    for attempt in $(seq 10); do
        rm -f "$work/watching"
        press_on_window "$1" "$splash_at_100" "$work/watching" >"$work/pressed" &
        presser=$!
        until [ -s "$work/watching" ] || ! kill -0 "$presser" 2>/dev/null; do sleep 0.02; done
        "$program" 2>/dev/null &
        started=$!
        status=0
        wait "$presser" || status=$?
        case $status in
        0) echo "$(cat "$work/pressed"), at start $attempt"; return ;;
        2) fail "the splash does not appear"; return ;;
        esac
        kill "$started" 2>/dev/null
        wait "$started" 2>/dev/null
    done
    fail "in 10 starts the splash never held the focus within 1 s of appearing, to press $1 on"
}

for key in Return Escape; do
    press_on_splash "$key"
    if ! ended "$started"; then
        fail "$key on the splash does not end the program"
        kill "$started"
    fi
    wait "$started"
    status=$?
    [ "$status" -eq 0 ] || fail "$key on the splash ends the program with status $status"
    xwininfo -root -tree | grep -q "$mode_selection" && fail "after $key on the splash the mode selection is shown"
    echo "$key on the splash: the program ends with status $status"
done
press_on_splash Left
window_matching "$mode_selection" >/dev/null && kill -0 "$started" 2>/dev/null ||
    fail "after Left on the splash the mode selection does not appear"
echo "Left on the splash: the mode selection appears"
kill "$started" 2>/dev/null
wait "$started" 2>/dev/null

[ "$failed" -eq 0 ] && echo PASS
exit "$failed"
