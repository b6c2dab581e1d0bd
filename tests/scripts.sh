#!/usr/bin/env bash
# Runs scripts/play and scripts/setup.sh from a copy of the scripts, with stand-ins for the
# tools they call, which log their calls: play says that there is no display before anything
# is installed or built, and after a build where the program is and how to start it again;
# setup.sh asks sudo for the password on a terminal and names the packages where it cannot;
# CI fails when the tests leave a file in the work tree that git would see; scripts/stress
# counts per test the runs that failed and shows the first failure's output.
set -uo pipefail
. "$(dirname "$0")/tools.sh"
require script git
source_dir=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0
fail() { echo "FAIL: $*"; failed=1; }

mkdir -p "$work/tree/scripts" "$work/tree/build/release" "$work/bin"
cp "$source_dir/scripts/play" "$source_dir/scripts/setup.sh" "$work/tree/scripts/"
log=$work/calls
stand_in() { # name, body
    printf '#!/bin/sh\necho "%s $*" >>"%s"\n%s\n' "$1" "$log" "$2" >"$work/bin/$1"
    chmod +x "$work/bin/$1"
}
stand_in cmake ""
stand_in id 'echo 1000'
printf '#!/bin/sh\necho started\n' >"$work/tree/build/release/bolmira"
chmod +x "$work/tree/build/release/bolmira"
export PATH="$work/bin:$PATH"

# The packages all installed, or none.
installed() { stand_in dpkg-query "$([ "$1" = yes ] && echo "printf 'install ok installed'")"; }

installed no
: >"$log"
env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$work/tree/scripts/play" >"$work/out" 2>"$work/err"
status=$?
[ "$status" -eq 1 ] || fail "play without a display ends with status $status"
grep -q "no display" "$work/err" || fail "play without a display says: $(cat "$work/err")"
[ ! -s "$log" ] || fail "play without a display called: $(cat "$log")"
echo "play without a display: $(cat "$work/err")"

installed yes
: >"$log"
DISPLAY=:1 "$work/tree/scripts/play" >"$work/out" 2>"$work/err"
status=$?
program="$work/tree/build/release/bolmira"
[ "$status" -eq 0 ] || fail "play ends with status $status: $(cat "$work/err")"
grep -q -- "--build --preset release" "$log" || fail "play did not build: $(cat "$log")"
grep -qF "Bolmira is built: $program" "$work/out" || fail "play does not say where the program is: $(cat "$work/out")"
grep -qF "To start it again: $program" "$work/out" || fail "play does not say how to start it again"
[ "$(tail -n 1 "$work/out")" = started ] || fail "play does not start the program"
echo "play after the build: $(head -n 2 "$work/out" | tr '\n' ' ')"

# sudo wants a password: `sudo -n` fails, and `sudo -v` asks for it, taking it when $1 is yes.
password() { stand_in sudo "case \$1 in -n) exit 1 ;; -v) [ $1 = yes ] ;; esac"; }
installed no
for case in "no terminal" "a terminal" "a terminal, the password refused"; do
    : >"$log"
    case $case in
    "no terminal")
        password yes
        "$work/tree/scripts/setup.sh" </dev/null >"$work/out" 2>&1 ;;
    "a terminal")
        password yes
        script -qec "$work/tree/scripts/setup.sh" /dev/null >"$work/out" 2>&1 ;;
    *)
        password no
        script -qec "$work/tree/scripts/setup.sh" /dev/null >"$work/out" 2>&1 ;;
    esac
    status=$?
    if [ "$case" = "a terminal" ]; then
        [ "$status" -eq 0 ] || fail "setup.sh with $case ends with status $status: $(cat "$work/out")"
        grep -q "^sudo -v" "$log" || fail "setup.sh with $case does not let sudo ask: $(cat "$log")"
        grep -q "^sudo apt-get install .*qt6-base-dev" "$log" || fail "setup.sh with $case installs nothing"
    else
        [ "$status" -eq 1 ] || fail "setup.sh with $case ends with status $status"
        grep -q "install them as root: apt-get install .*qt6-base-dev" "$work/out" ||
            fail "setup.sh with $case does not name the packages: $(cat "$work/out")"
        ! grep -q "apt-get" "$log" || fail "setup.sh with $case ran apt-get: $(cat "$log")"
    fi
    echo "setup.sh with $case: status $status, sudo called as: $(sed -n 's/^sudo //p' "$log" | tr '\n' ';')"
done

# A clone whose scripts/test stand-in leaves one file behind, in the build folder or beside the tests.
clone=$work/clone
mkdir -p "$clone/.ci" "$clone/scripts"
cp "$source_dir/.ci/run" "$clone/.ci/"
cp "$source_dir/.gitignore" "$clone/"
git -C "$clone" init -q
for left in build/ci/Testing/log tests/leftover.txt; do
    printf '#!/bin/sh\nmkdir -p "$(dirname %s)" && touch %s\n' "$left" "$left" >"$clone/scripts/test"
    chmod +x "$clone/scripts/test"
    git -C "$clone" add -A && git -C "$clone" -c user.name=ci -c user.email=ci@localhost commit -qm tree
    "$clone/.ci/run" >"$work/out" 2>&1
    status=$?
    case $left in
    build/*) [ "$status" -eq 0 ] || fail "CI fails on $left, which git ignores: $(cat "$work/out")" ;;
    *) [ "$status" -eq 1 ] && grep -qF "$left" "$work/out" || fail "CI passes with $left left: $(cat "$work/out")" ;;
    esac
    rm -rf "$clone/build" "$clone/$left"
    echo "CI with $left left behind: status $status"
done

# Two runs of a suite of three tests: one that passes, one that fails only in the first run
# and one that skips itself, on the cores this test may use, beside one busy loop.
suite=$work/suite
mkdir -p "$suite/scripts"
cp "$source_dir/scripts/stress" "$suite/scripts/"
cat >"$suite/CTestTestfile.cmake" <<SUITE
add_test(steady "/bin/sh" "-c" "echo steady")
add_test(flaky "/bin/sh" "-c" "if [ -e $suite/ran ]; then echo fine; else touch $suite/ran; echo the first run breaks; exit 1; fi")
add_test(skipping "/bin/sh" "-c" "exit 77")
set_tests_properties(skipping PROPERTIES SKIP_RETURN_CODE 77)
SUITE
"$suite/scripts/stress" --runs 2 --busy 1 --cores "$(taskset -pc $$ | sed 's/.*: //')" --build "$suite" \
    --out "$suite/out" >"$work/out" 2>&1
status=$?
[ "$status" -eq 1 ] || fail "stress ends with status $status, a test having failed: $(cat "$work/out")"
for row in 'steady +2 +0 +0 ' 'flaky +2 +1 +0 ' 'skipping +0 +0 +2 ' '^1 failures in 1 of 3 tests over 2 runs$'; do
    grep -Eq "$row" "$work/out" || fail "stress prints no line like '$row': $(cat "$work/out")"
done
sed -n '/^===== flaky: first failure, run 1 (Failed) =====$/{n;p}' "$work/out" | grep -qx 'the first run breaks' ||
    fail "stress does not show the flaky test's first failure: $(cat "$work/out")"
cmp -s "$suite/out/summary.txt" <(sed -n '/^test /,$p' "$work/out") || fail "stress writes another summary than it prints"
echo "stress of a suite with a flaky test: $(grep '^1 failures' "$work/out")"

[ "$failed" -eq 0 ] && echo PASS
exit "$failed"
