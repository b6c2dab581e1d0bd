# Sourced by the Wine robots' scripts: a fresh Wine prefix in PREFIX_DIR for the Windows
# program, with the fonts its windows ask for.
#
#     . tests/wine/prefix.sh; fresh_prefix PREFIX_DIR
#
# WINEPREFIX and the rest of Wine's settings stay exported for the commands that follow, and
# the Wine server of the prefix is stopped when the calling script exits.
fresh_prefix() {
    export WINEPREFIX="$1" WINEARCH=win64 WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
    # The Linux platform the display's starter names is not the Windows program's.
    unset QT_QPA_PLATFORM
    trap 'wineserver -k 2>/dev/null || true' EXIT
    # Wine has Tahoma, MS Sans Serif and the caption buttons' Marlett of its own, which this
    # Wine looks for in the prefix's font folder; it has no Arial, Verdana or Times New Roman,
    # for which their metric twins stand in, as on a desktop without them.
    local fonts='HKCU\Software\Wine\Fonts\Replacements'
    wine reg add "$fonts" /v Arial /d "Liberation Sans" /f >/dev/null
    wine reg add "$fonts" /v Verdana /d "DejaVu Sans" /f >/dev/null
    wine reg add "$fonts" /v "Times New Roman" /d "Liberation Serif" /f >/dev/null
    cp /usr/share/wine/fonts/{tahoma,tahomabd,ms_sans_serif,marlett}.ttf "$WINEPREFIX/drive_c/windows/Fonts/"
}
