#!/usr/bin/env bash
# Installs the build into a temporary prefix and checks the installed tree, validates
# the desktop entry, the metainfo and the catalog composed from it, the icons and the
# manual page, compares the contents of the Debian package that package_build.sh made from
# the same rules with the tree, checks that the tools it suggests are the ones the program
# looks for, and starts the packaged program on a virtual display.
# Usage: install_and_package.sh BUILD_DIR SMOKE_SCRIPT PACKAGE_BUILD_DIR
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
. "$here/tools.sh"
require identify compare rsvg-convert man desktop-file-validate appstreamcli dpkg-deb apt-get strings
build=$1
smoke=$2
package=$(ls "$3"/out/bolmira_*.deb)
source=$(dirname "$here")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() { echo "FAIL: $*"; exit 1; }

cmake --install "$build" --prefix "$work/tree/usr" >/dev/null
cd "$work/tree"
sizes=(16 22 24 32 48 64 128 256)
icons=usr/share/icons/hicolor
expected=(
    usr/bin/bolmira
    usr/share/applications/com.quenvex.Bolmira.desktop
    usr/share/metainfo/com.quenvex.Bolmira.metainfo.xml
    usr/share/man/man6/bolmira.6.gz
    usr/share/doc/bolmira/copyright
    usr/share/doc/bolmira/changelog.gz
    $icons/scalable/apps/com.quenvex.Bolmira.svg
)
for size in "${sizes[@]}"; do
    expected+=("$icons/${size}x${size}/apps/com.quenvex.Bolmira.png")
done
for file in "${expected[@]}"; do
    [ -f "$file" ] || fail "$file is not installed"
done
[ -x usr/bin/bolmira ] || fail "the program is not executable"
for size in "${sizes[@]}"; do
    [ "$(identify -format '%wx%h' "$icons/${size}x${size}/apps/com.quenvex.Bolmira.png")" = "${size}x${size}" ] \
        || fail "the ${size}x${size} icon has another size"
done
# The scalable icon is the same drawing: rendered at 256 pixels it matches that icon
# but for the edges' smoothing.
rsvg-convert -w 256 -h 256 "$icons/scalable/apps/com.quenvex.Bolmira.svg" -o "$work/scalable.png"
difference=$(compare -metric RMSE "$work/scalable.png" "$icons/256x256/apps/com.quenvex.Bolmira.png" null: 2>&1 \
             | sed 's/.*(\(.*\))/\1/') || true
awk -v d="$difference" 'BEGIN { exit !(d != "" && d < 0.05) }' \
    || fail "the scalable icon differs from the 256x256 one (RMSE $difference)"

# Compressed as gzip -9n does it: the same bytes again, no file name and no time stamp.
for file in usr/share/man/man6/bolmira.6.gz usr/share/doc/bolmira/changelog.gz; do
    zcat "$file" | gzip -9n | cmp -s - "$file" || fail "$file is not compressed with gzip -9n"
done
manual=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l usr/share/man/man6/bolmira.6.gz 2>&1) || fail "man cannot show the manual page"
for text in "BOLMIRA(6)" "tic-tac-toe" "--help" "--version" "máquina"; do
    grep -qF -- "$text" <<<"$manual" || fail "the manual page does not show \"$text\""
done
! grep -q "warning:" <<<"$manual" || fail "the manual page has mistakes: $manual"
find . -type f | sed 's#^\./##' | sort >"$work/installed"
[ "$(wc -l <"$work/installed")" -eq "${#expected[@]}" ] || fail "unexpected files installed: $(cat "$work/installed")"

desktop-file-validate usr/share/applications/com.quenvex.Bolmira.desktop || fail "desktop-file-validate"
# What a desktop's search finds, and the comment it shows, as GLib reads the installed
# entry in English and in Spanish.
find_entry() { # language, search words
    PATH="$work/tree/usr/bin:$PATH" XDG_DATA_DIRS="$work/tree/usr/share" XDG_DATA_HOME="$work/home" \
        LANGUAGE=$1 LC_ALL=C.UTF-8 /usr/bin/python3 -c '
import sys
from gi.repository import Gio
found = [id for ids in Gio.DesktopAppInfo.search(sys.argv[1]) for id in ids]
print(" ".join(found), "|", Gio.DesktopAppInfo.new("com.quenvex.Bolmira.desktop").get_description())' "$2"
}
comment_en="Tic-tac-toe for two people or against the computer"
comment_es="Tres en raya para dos personas o contra la computadora"
for search in "en:tic-tac-toe:$comment_en" "en:noughts and crosses:$comment_en" "en:tres en raya:$comment_en" \
              "en:gato:$comment_en" "es:tres en raya:$comment_es" "es:gato:$comment_es" "es:ta-te-ti:$comment_es"; do
    IFS=: read -r language words comment <<<"$search"
    [ "$(find_entry "$language" "$words")" = "com.quenvex.Bolmira.desktop | $comment" ] \
        || fail "searching \"$words\" in $language: $(find_entry "$language" "$words")"
done
# As a launcher reads the entry: a busy cursor while the program starts, its windows tied to
# the entry, the menus it is filed in, and its icon, the name of the icons installed above.
launch=$(PATH="$work/tree/usr/bin:$PATH" XDG_DATA_DIRS="$work/tree/usr/share" XDG_DATA_HOME="$work/home" /usr/bin/python3 -c '
from gi.repository import Gio
entry = Gio.DesktopAppInfo.new("com.quenvex.Bolmira.desktop")
print(entry.get_boolean("StartupNotify"), entry.get_startup_wm_class(), entry.get_categories(),
      entry.get_icon().to_string())')
[ "$launch" = "True com.quenvex.Bolmira Game;BoardGame; com.quenvex.Bolmira" ] \
    || fail "a launcher reads StartupNotify, StartupWMClass, Categories and Icon as $launch"
validation=$(appstreamcli validate --pedantic --no-net --explain usr/share/metainfo/com.quenvex.Bolmira.metainfo.xml) \
    || fail "appstreamcli validate: $validation"
! grep -qE '^[EW]:' <<<"$validation" || fail "appstreamcli validate warns: $validation"
# A software centre reads the catalog that appstreamcli composes from the tree: Spanish is whole there.
appstreamcli compose --help >/dev/null 2>&1 || missing "appstreamcli compose (appstream-compose)"
appstreamcli compose --no-net --origin=bolmira --result-root="$work/catalog" "$work/tree" >"$work/compose.log" 2>&1 \
    || fail "appstreamcli compose: $(cat "$work/compose.log")"
languages=$(zcat "$work/catalog/usr/share/swcatalog/xml/bolmira.xml.gz" | grep '<lang ')
[ "$(echo $languages)" = '<lang percentage="100">es</lang>' ] || fail "the composed catalog gives the languages as $languages"
# The screenshots the metainfo names are the ones in docs/, at their sizes, at least 620 pixels wide.
grep -o '<image type="source" width="[0-9]*" height="[0-9]*">[^<]*' usr/share/metainfo/com.quenvex.Bolmira.metainfo.xml \
    | sed 's/.*width="\([0-9]*\)" height="\([0-9]*\)">.*\/\(docs\/[^/]*\)$/\1 \2 \3/' >"$work/screenshots"
[ -s "$work/screenshots" ] || fail "the metainfo names no screenshots"
while read -r width height shot; do
    [ "$(identify -format '%wx%h' "$source/$shot")" = "${width}x${height}" ] || fail "$shot is not ${width}x${height}"
    [ "$width" -ge 620 ] || fail "$shot is $width pixels wide, below 620"
done <"$work/screenshots"
echo "installed tree and its metadata are valid"

# The package's preset puts the program in the games folder, as Debian's policy wants for games.
sed 's#^usr/bin/bolmira$#usr/games/bolmira#' "$work/installed" | sort >"$work/expected"
dpkg-deb -c "$package" | awk '$1 !~ /^d/ {print $6}' | sed 's#^\./##' | sort >"$work/packaged"
diff -u "$work/expected" "$work/packaged" || fail "the package holds other files than the installed tree"

depends=$(dpkg-deb -f "$package" Depends)
for library in libqt6widgets6 libqt6gui6 libqt6core6 qt6-qpa-plugins; do
    grep -q "$library" <<<"$depends" || fail "the package does not depend on $library ($depends)"
done
apt-get install --simulate --no-install-recommends "$package" >/dev/null 2>&1 \
    || fail "the package's dependencies cannot be installed"
echo "package $(basename "$package") matches the tree; depends on: $depends"

# Each suggested tool is one that the packaged program looks for, one that apt can install,
# and one that the manual page names.
dpkg-deb -x "$package" "$work/unpacked"
suggests=$(dpkg-deb -f "$package" Suggests)
read -r -a tools <<<"$(tr ',|' '  ' <<<"$suggests")"
[ "${#tools[@]}" -gt 0 ] || fail "the package suggests no system-information tool"
for tool in "${tools[@]}"; do
    grep -qF -x -- "$tool" <(strings "$work/unpacked/usr/games/bolmira") \
        || fail "the program does not look for the suggested $tool"
    apt-get install --simulate "$tool" >/dev/null 2>&1 || fail "the suggested $tool cannot be installed"
    grep -qF -- "$tool" <<<"$manual" || fail "the manual page does not name the suggested $tool"
done
echo "suggests: $suggests"

"$here/with-display.sh" "$smoke" "$work/unpacked/usr/games/bolmira" "$work/shots" \
    "$work/unpacked/usr/share/applications/com.quenvex.Bolmira.desktop"
