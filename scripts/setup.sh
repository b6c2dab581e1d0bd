#!/usr/bin/env bash
# Installs the Debian packages that building and playing Bolmira need; with `bench`
# also the virtual display its benchmark runs on, with `peer` that and the game the
# benchmark measures Bolmira against, with `windows` what building Qt and the game for
# Windows needs, and with `test` all its tests need.
# Only what is missing is installed, so a second run does nothing.
set -euo pipefail

# To build and play, with the fonts the package depends on, whose faces the layouts are made for.
packages=(
    build-essential cmake
    qt6-base-dev qt6-base-dev-tools libgl-dev
    pkgconf libxcb1-dev
    fonts-liberation fonts-dejavu-core
)
mode=${1:-play}
# To benchmark as well: the display the measured windows are shown on, the extension that
# reports their first frames, and a session bus.
if [ "$mode" = bench ] || [ "$mode" = peer ] || [ "$mode" = test ]; then
    packages+=(xvfb xauth libxcb-damage0-dev dbus-daemon)
fi
# Debian's bovo, measured as a peer only when asked for.
if [ "$mode" = peer ]; then
    packages+=(bovo)
fi
# To build Qt and the game for Windows: the source unpacker, which also reads the release's
# time from the changelog, MinGW with the posix thread model that Qt wants, the zip packer and
# the installer maker; Qt's host tools of the same version are among the packages to build and
# play.
if [ "$mode" = windows ] || [ "$mode" = test ]; then
    packages+=(dpkg-dev ninja-build g++-mingw-w64-x86-64-posix zip nsis)
fi
# To test as well: real windows on X and on Wayland, the accessibility bus and a client of it
# that types through XTest, the screen reader with a speech server that speaks to no sound
# device and the locale sources that its Spanish run makes its locale from, the desktop palettes
# that GTK's theme and colour-scheme files give Qt, the Windows build under Wine with Wine's own
# fonts and a reader of the screen's text and a reader of its program files, the interface
# compiler and Wine's interface files that the reader of the Windows program's UI Automation
# tree is built from, the fuzzer, the package.
if [ "$mode" = test ]; then
    packages+=(
        x11-utils imagemagick openbox
        weston qt6-wayland
        at-spi2-core python3 python3-pyatspi python3-gi gir1.2-atspi-2.0 libx11-6 libxtst6
        orca speech-dispatcher speech-dispatcher-espeak-ng espeak-ng locales
        qt6-gtk-platformtheme qt6ct
        wine wine64 fonts-wine tesseract-ocr tesseract-ocr-spa python3-pil python3-pefile
        mingw-w64-tools libwine-dev
        unzip fontconfig
        clang libclang-rt-14-dev clang-format
        desktop-file-utils appstream appstream-compose lintian librsvg2-bin
    )
fi

missing=()
for package in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$package")
    fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

cannot_install() {
    echo "Bolmira needs these Debian packages; install them as root: apt-get install ${missing[*]}" >&2
    exit 1
}
# sudo may ask for the password where there is a terminal to ask on.
if [ "$(id -u)" -eq 0 ]; then
    as_root=()
elif command -v sudo >/dev/null && sudo -n true 2>/dev/null; then
    as_root=(sudo)
elif command -v sudo >/dev/null && [ -t 0 ] && [ -t 2 ]; then
    echo "Installing ${missing[*]} through sudo, which asks for your password." >&2
    sudo -v || cannot_install
    as_root=(sudo)
else
    cannot_install
fi

echo "Installing: ${missing[*]}"
# Another apt run may hold the package lock for a while; wait for it rather than fail.
lock=(-o DPkg::Lock::Timeout=600)
"${as_root[@]}" apt-get update "${lock[@]}" -qq
DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get install "${lock[@]}" -y -qq --no-install-recommends "${missing[@]}"
