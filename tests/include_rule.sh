#!/usr/bin/env bash
# The include rule: its cases one by one on a small tree, then a copy of this tree whose
# game/ reaches up into app/, which the build refuses.
# Usage: include_rule.sh SOURCE_DIR
set -euo pipefail
source=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() { echo "FAIL: $*"; exit 1; }

tree=$work/tree
mkdir -p "$tree/app/startup" "$tree/game" "$tree/widgets"
touch "$tree/app/desktoprequests.h" "$tree/app/startup/program.h" "$tree/widgets/focusmark.h"
# Each case: the including file, its include and the rule's answer.
cases=(
    'game/up.cpp|#include "../app/desktoprequests.h"|refused'
    'game/up.cpp|#  include <../app/desktoprequests.h>|refused'
    "game/up.cpp|#include \"$tree/app/desktoprequests.h\"|refused"
    # The layer above app/ lives in a folder below it.
    'app/down.cpp|#include "startup/program.h"|refused'
    # Named from the top, app/ is out of game/'s include folders, and the compiler refuses it.
    'game/named.cpp|#include "app/desktoprequests.h"|accepted'
    'widgets/beside.cpp|#include "focusmark.h"|accepted'
    'widgets/qt.cpp|#include <QWidget>|accepted'
)
for case in "${cases[@]}"; do
    IFS='|' read -r file include expected <<<"$case"
    printf '%s\n' "$include" >"$tree/$file"
    answer=accepted
    (cd "$tree" && cmake -P "$source/cmake/include_rule.cmake" -- "$file") >"$work/rule.log" 2>&1 || answer=refused
    [ "$answer" = "$expected" ] || fail "$file with $include is $answer: $(cat "$work/rule.log")"
    rm "$tree/$file"
done

mkdir "$work/copy"
tar -C "$source" --exclude=./build --exclude=./.git -cf - . | tar -C "$work/copy" -xf -
echo '#include "../app/desktoprequests.h"' >>"$work/copy/game/gamewindow.cpp"
cmake -S "$work/copy" -B "$work/build" -DBOLMIRA_TESTS=OFF >/dev/null
if cmake --build "$work/build" --target bolmira_game >"$work/build.log" 2>&1; then
    fail "the build accepts game/gamewindow.cpp including ../app/desktoprequests.h"
fi
grep -qF 'game/gamewindow.cpp: #include "../app/desktoprequests.h"' "$work/build.log" \
    || fail "the build fails for another reason: $(cat "$work/build.log")"
echo "PASS"
