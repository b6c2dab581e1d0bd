#!/usr/bin/env bash
# Runs the real program on the X display it is given (tests/with-display.sh starts one): the
# splash and then the mode selection "Bolmira Quenvex" must appear as real X windows, both of
# the class that the desktop entry $3 gives as its StartupWMClass, or is named by
# (com.quenvex.Bolmira when none is given). A screenshot of each goes to $2. The splash gives way
# to the mode selection by itself, 1.5 s after it is made: not before 1.2 s after the start.
# How much later a loaded machine shows it is no fault (tst_startup checks the timer's 1.5 s).
set -euo pipefail
. "$(dirname "$0")/tools.sh"
require xwininfo xprop import
program=$1
shots=$2
entry=${3:-com.quenvex.Bolmira.desktop}
class=
[ -f "$entry" ] && class=$(sed -n 's/^StartupWMClass=//p' "$entry" | head -n 1)
[ -n "$class" ] || class=$(basename "$entry" .desktop)
mkdir -p "$shots"
[ -n "${DISPLAY:-}" ] || { echo "FAIL: no X display; run this under tests/with-display.sh"; exit 1; }
export QT_QPA_PLATFORM=xcb
trap 'kill $(jobs -p) 2>/dev/null || true' EXIT

started=$(now)
"$program" &

# Prints the id of the viewable top-level window of the program that matches $1.
viewable() {
    xwininfo -root -tree | grep -E "$1" | awk '{print $1}' | while read -r id; do
        xwininfo -id "$id" | grep -q "IsViewable" && echo "$id"
    done | head -n 1
}

# Waits for it; the bound of a minute only ends a run that hangs.
wait_for() {
    local deadline=$(($(now) + 60000000000))
    while [ "$(now)" -lt "$deadline" ]; do
        id=$(viewable "$1")
        [ -n "$id" ] && { echo "$id"; return 0; }
        sleep 0.05
    done
    return 1
}

# The class as the X server holds it in the window's WM_CLASS, instance and class.
expect_class() { # window, what it is
    held=$(xprop -id "$1" WM_CLASS)
    [ "$held" = "WM_CLASS(STRING) = \"bolmira\", \"$class\"" ] || { echo "FAIL: $2 has $held, not $class"; exit 1; }
}

# The splash has no caption; it is the program's 484 x 309 window.
splash=$(wait_for '\("bolmira" "[^"]*"\)  484x309') || { echo "FAIL: no splash window"; exit 1; }
expect_class "$splash" "the splash"
import -window "$splash" "$shots/splash.png"
echo "splash shown as window $splash"

main=$(wait_for '"Bolmira Quenvex"') || { echo "FAIL: no mode-selection window"; exit 1; }
splash_ms=$((($(now) - started) / 1000000))
echo "mode selection found $splash_ms ms after the start"
[ "$splash_ms" -ge 1200 ] || { echo "FAIL: the splash gave way after $splash_ms ms, before 1.2 s"; exit 1; }
expect_class "$main" "the mode selection"
import -window "$main" "$shots/main.png"
echo "mode selection shown as window $main"
[ -z "$(viewable '\("bolmira" "[^"]*"\)  484x309')" ] || { echo "FAIL: the splash is still shown"; exit 1; }
echo "PASS"
