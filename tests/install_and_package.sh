#!/usr/bin/env bash
# Installs the build into a temporary prefix and checks the installed tree, validates
# the desktop entry and the metainfo, builds the Debian package from the same rules,
# compares its contents with the tree, and starts the packaged program on a virtual display.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
. "$here/tools.sh"
require identify desktop-file-validate appstreamcli dpkg-deb apt-get
build=$1
smoke=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() { echo "FAIL: $*"; exit 1; }

cmake --install "$build" --prefix "$work/tree/usr" >/dev/null
cd "$work/tree"
expected=(
    usr/bin/bolmira
    usr/share/applications/com.quenvex.Bolmira.desktop
    usr/share/metainfo/com.quenvex.Bolmira.metainfo.xml
)
for size in 16 32 48 64 128 256; do
    expected+=("usr/share/icons/hicolor/${size}x${size}/apps/com.quenvex.Bolmira.png")
done
for file in "${expected[@]}"; do
    [ -f "$file" ] || fail "$file is not installed"
done
[ -x usr/bin/bolmira ] || fail "the program is not executable"
for size in 16 32 48 64 128 256; do
    [ "$(identify -format '%wx%h' "usr/share/icons/hicolor/${size}x${size}/apps/com.quenvex.Bolmira.png")" = "${size}x${size}" ] \
        || fail "the ${size}x${size} icon has another size"
done
find . -type f | sed 's#^\./##' | sort >"$work/installed"
[ "$(wc -l <"$work/installed")" -eq "${#expected[@]}" ] || fail "unexpected files installed: $(cat "$work/installed")"

desktop-file-validate usr/share/applications/com.quenvex.Bolmira.desktop || fail "desktop-file-validate"
appstreamcli validate --no-net --explain usr/share/metainfo/com.quenvex.Bolmira.metainfo.xml >/dev/null \
    || fail "appstreamcli validate"
echo "installed tree and its metadata are valid"

cpack --config "$build/CPackConfig.cmake" -B "$work/package" >/dev/null
package=$(ls "$work"/package/bolmira_*.deb)
dpkg-deb -c "$package" | awk '$1 !~ /^d/ {print $6}' | sed 's#^\./##' | sort >"$work/packaged"
diff -u "$work/installed" "$work/packaged" || fail "the package holds other files than the installed tree"

depends=$(dpkg-deb -f "$package" Depends)
for library in libqt6widgets6 libqt6gui6 libqt6core6 qt6-qpa-plugins; do
    grep -q "$library" <<<"$depends" || fail "the package does not depend on $library ($depends)"
done
apt-get install --simulate --no-install-recommends "$package" >/dev/null 2>&1 \
    || fail "the package's dependencies cannot be installed"
echo "package $(basename "$package") matches the tree; depends on: $depends"

dpkg-deb -x "$package" "$work/unpacked"
"$here/with-display.sh" "$smoke" "$work/unpacked/usr/bin/bolmira" "$work/shots" \
    "$work/unpacked/usr/share/applications/com.quenvex.Bolmira.desktop"
