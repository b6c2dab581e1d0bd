#!/usr/bin/env bash
# Installs the Windows program with its installer under Wine, in a fresh prefix of its own in a
# temporary folder, on the display that with-display.sh gives it, and removes it again;
# install.py says what it checks. The older version it installs first is packed here by cpack
# with the installer's settings from the zip's files, under an older version number and with
# one file more. The pictures of the installer's pages go to SCREENSHOT_DIR.
# Usage: install.sh VERSION INSTALLER ZIP CPACK_CONFIG SCREENSHOT_DIR
set -euo pipefail
version=$1 installer=$2 zip=$3 config=$4 shots=$5
here=$(dirname "$0")
. "$here/../tools.sh"
. "$here/prefix.sh"
require wine wineserver unzip cpack makensis xwininfo import tesseract
# Debian's Python, which has Debian's imaging library and reader of program files.
python=/usr/bin/python3
"$python" -c "import PIL" 2>/dev/null || missing python3-pil
"$python" -c "import pefile" 2>/dev/null || missing python3-pefile
tesseract --list-langs 2>/dev/null | grep -qx spa || missing tesseract-ocr-spa
[ -f "$installer" ] && [ -f "$zip" ] && [ -f "$config" ] \
    || missing "the Windows installer and zip, which scripts/windows builds,"

work=$(mktemp -d)
trap 'wineserver -k 2>/dev/null || true; rm -rf "$work"' EXIT
mkdir -p "$work/zip" "$work/older/files"
unzip -q "$zip" -d "$work/zip"
zip_folder=$(find "$work/zip" -mindepth 1 -maxdepth 1 -type d)
older_version=1.0.0
echo "left over by an older version" >"$work/older/files/antiguo.txt"
cat >"$work/older/config.cmake" <<CONFIG
include("$config")
set(CPACK_GENERATOR NSIS)
set(CPACK_PACKAGE_VERSION $older_version)
set(CPACK_PACKAGE_DIRECTORY "$work/older")
set(CPACK_INSTALL_CMAKE_PROJECTS "")
set(CPACK_INSTALLED_DIRECTORIES "$zip_folder;.;$work/older/files;.")
CONFIG
started=$(now)
cpack --config "$work/older/config.cmake" >/dev/null
older=$(find "$work/older" -maxdepth 1 -name "bolmira-$older_version-*.exe")
echo "version $older_version packed in $(seconds_since "$started") s"

# The Start menu's shortcuts stay in the prefix, out of the host's own menus.
export WINEPREFIX="$work/prefix" WINEARCH=win64 WINEDEBUG=-all \
    WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
# The Linux platform the display's starter names is not the Windows program's.
unset QT_QPA_PLATFORM
started=$(now)
new_prefix
echo "prefix ready in $(seconds_since "$started") s"
# The robots' shared modules; their compiled caches stay out of the source tree.
export PYTHONPATH="$here/../robots" PYTHONDONTWRITEBYTECODE=1
# The script that CPack wrote for the installer, beside it in CPack's own folder.
script=$(dirname "$config")/_CPack_Packages/win64/NSIS/project.nsi
[ -f "$script" ] || missing "the installer's NSIS script, which scripts/windows writes,"
rm -rf "$shots"
mkdir -p "$shots"
"$python" "$here/install.py" "$installer" "$older" "$older_version" "$version" "$zip_folder" "$script" "$shots"
echo "installs and uninstalls in $(seconds_since "$started") s"
