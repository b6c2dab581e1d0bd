#!/usr/bin/env bash
# The fonts the layouts are made for: the font packages that the Debian package depends on
# are the ones scripts/setup.sh installs to play, and with their folders alone offered to
# fontconfig (its own aliases kept, as on a system installed without recommended packages)
# every caption of every window shows whole in a proportional face. With DejaVu alone
# "Dificultad media" is cut, and with Liberation alone Tahoma and Verdana fall to a face of
# fixed pitch, so the test shows both packages needed.
#
#     tests/fonts.sh CAPTIONS-TEST CPACK-CONFIG SETUP-SCRIPT
set -uo pipefail
. "$(dirname "$0")/tools.sh"
require dpkg-query
captions=$1
cpack_config=$2
setup=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0
fail() { echo "FAIL: $*"; failed=1; }

depends=$(sed -n 's/^set(CPACK_DEBIAN_PACKAGE_DEPENDS "\(.*\)")$/\1/p' "$cpack_config")
read -r -a fonts <<<"$(tr ',|' '\n\n' <<<"$depends" | sed 's/(.*//; s/ //g' | grep '^fonts-' | tr '\n' ' ')"
[ "${#fonts[@]}" -gt 0 ] || { echo "FAIL: the package depends on no fonts: $depends"; exit 1; }
echo "the package depends on the fonts: ${fonts[*]}"

# setup.sh as a user without sudo, on a system without any package: it names what it installs.
mkdir "$work/bin"
printf '#!/bin/sh\nexit 1\n' >"$work/bin/dpkg-query"
printf '#!/bin/sh\necho 1000\n' >"$work/bin/id"
printf '#!/bin/sh\nexit 1\n' >"$work/bin/sudo"
chmod +x "$work/bin/"*
named=$(PATH="$work/bin:$PATH" "$setup" </dev/null 2>&1)
for font in "${fonts[@]}"; do
    grep -qw -- "$font" <<<"$named" || fail "scripts/setup.sh does not install $font: $named"
done

for package in "${fonts[@]}" fonts-dejavu-core fonts-liberation; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" || missing "$package"
done

# The folders that packages $@ put their fonts in.
font_folders() {
    for package in "$@"; do
        dpkg-query -L "$package" | grep -E '\.(ttf|otf|pfb)$' | xargs -r -n 1 dirname
    done | sort -u
}

# Runs the captions' test with only the fonts of packages $@; sets status and out.
captions_with() {
    local config=$work/fonts-$*.conf
    {
        echo '<?xml version="1.0"?>'
        echo '<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">'
        echo '<fontconfig>'
        font_folders "$@" | sed 's#.*#  <dir>&</dir>#'
        echo "  <cachedir>$work/cache</cachedir>"
        echo '  <include ignore_missing="yes">/etc/fonts/conf.d</include>'
        echo '</fontconfig>'
    } >"$config"
    # A home of its own, so that no user's fonts or settings are offered too.
    out=$(env HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" XDG_DATA_HOME="$work/home/.local/share" \
        FONTCONFIG_FILE="$config" QT_QPA_PLATFORM=offscreen "$captions" 2>&1)
    status=$?
}

captions_with "${fonts[@]}"
[ "$status" -eq 0 ] || fail "with ${fonts[*]} alone a caption does not show whole: $(grep -A1 '^FAIL' <<<"$out")"
echo "with ${fonts[*]} alone: status $status, $(grep '^Totals' <<<"$out")"

captions_with fonts-dejavu-core
[ "$status" -ne 0 ] && grep -q 'Option2 "Dificultad media" in DejaVu Sans for MS Sans Serif: needs' <<<"$out" ||
    fail "with DejaVu alone \"Dificultad media\" is not found cut: $out"
echo "with fonts-dejavu-core alone: status $status, $(grep -o 'Option2 "Dificultad media"[^;)]*' <<<"$out")"

captions_with fonts-liberation
[ "$status" -ne 0 ] && grep -q '"X" in Liberation Mono for Tahoma: a face of fixed pitch' <<<"$out" ||
    fail "with Liberation alone Tahoma is not found in a face of fixed pitch: $out"
echo "with fonts-liberation alone: status $status, $(grep -o '"X" in Liberation Mono[^;)]*' <<<"$out" | head -n 1)"

[ "$failed" -eq 0 ] && echo PASS
exit "$failed"
