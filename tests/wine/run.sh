#!/usr/bin/env bash
# Runs the Windows side of the platform layer, as the windows-platform preset builds its test
# program into PROGRAM_DIR, under Wine against Wine's own registry, in a fresh prefix there.
# Usage: run.sh PROGRAM_DIR
set -euo pipefail
program_dir=$1

. "$(dirname "$0")/../tools.sh"
. "$(dirname "$0")/prefix.sh"
require wine wineserver
[ -f "$program_dir/registrytest.exe" ] && [ -f "$program_dir/con espacios/child.exe" ] \
    || { echo "FAIL: no test programs in $program_dir"; exit 1; }
rm -rf "$program_dir/prefix"

export WINEPREFIX="$program_dir/prefix" WINEARCH=win64 WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
unset DISPLAY WAYLAND_DISPLAY
trap 'wineserver -k 2>/dev/null || true' EXIT

started=$(now)
new_prefix
key='HKLM\Software\Bolmira Prueba\Con espacios'
add() { wine reg add "$key" "$@" /f >/dev/null; }
add /v Texto /t REG_SZ /d abc
add /v Numero /t REG_DWORD /d 0x105
add /v Vacio /t REG_SZ /d ""
add /v Justo /t REG_SZ /d "$(printf 'j%.0s' {1..1023})"
add /v Largo /t REG_SZ /d "$(printf 'l%.0s' {1..1100})"
add /v Binario /t REG_BINARY /d 0102
add /v Nada /t REG_BINARY
echo "prefix and values ready in $(seconds_since "$started") s"

wine "$program_dir/registrytest.exe"
echo "whole Wine run: $(seconds_since "$started") s"
