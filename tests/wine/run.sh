#!/usr/bin/env bash
# Cross-compiles the Windows side of the platform layer with its test program and runs it under
# Wine against Wine's own registry, in a fresh prefix inside the build folder.
# Usage: run.sh SOURCE_DIR BUILD_DIR
set -euo pipefail
source_dir=$1
build_dir=$2

. "$source_dir/tests/tools.sh"
require x86_64-w64-mingw32-g++ wine wineserver

rm -rf "$build_dir"
mkdir -p "$build_dir/con espacios"
flags=(-std=c++20 -O1 -static -Wall -Wextra -Wpedantic -Wshadow -Wconversion -Wno-sign-conversion -Werror
       -I "$source_dir")
cd "$source_dir"
x86_64-w64-mingw32-g++ "${flags[@]}" -o "$build_dir/registrytest.exe" tests/wine/registrytest.cpp \
    platform/keyvalue.cpp platform/registrystore.cpp platform/launcher_windows.cpp
x86_64-w64-mingw32-g++ "${flags[@]}" -o "$build_dir/con espacios/child.exe" tests/wine/child.cpp

export WINEPREFIX="$build_dir/prefix" WINEARCH=win64 WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
unset DISPLAY WAYLAND_DISPLAY
trap 'wineserver -k 2>/dev/null || true' EXIT

started=$SECONDS
key='HKLM\Software\Bolmira Prueba\Con espacios'
add() { wine reg add "$key" "$@" /f >/dev/null; }
add /v Texto /t REG_SZ /d abc
add /v Numero /t REG_DWORD /d 0x105
add /v Vacio /t REG_SZ /d ""
add /v Justo /t REG_SZ /d "$(printf 'j%.0s' {1..1023})"
add /v Largo /t REG_SZ /d "$(printf 'l%.0s' {1..1100})"
add /v Binario /t REG_BINARY /d 0102
add /v Nada /t REG_BINARY
echo "prefix and values ready in $((SECONDS - started)) s"

wine "$build_dir/registrytest.exe"
echo "whole Wine run: $((SECONDS - started)) s"
