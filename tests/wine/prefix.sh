# Sourced by the Wine tests' scripts, after tools.sh: the Windows zip unpacked, and a fresh
# Wine prefix in PREFIX_DIR for the Windows program, with the fonts its windows ask for.
#
#     . tests/wine/prefix.sh; unpacked_zip ZIP FOLDER; fresh_prefix PREFIX_DIR
#
# WINEPREFIX and the rest of Wine's settings stay exported for the commands that follow, and
# the Wine server of the prefix is stopped when the calling script exits. `new_prefix` makes
# the bare prefix that WINEPREFIX names, with the caller's settings.
# Unpacks ZIP into FOLDER, made anew, and sets `program` to the game's program in it.
unpacked_zip() {
    [ -f "$1" ] || missing "the Windows zip, which scripts/windows builds,"
    rm -rf "$2"
    mkdir -p "$2"
    unzip -q "$1" -d "$2"
    program=$(find "$2" -maxdepth 2 -name bolmira.exe)
}

fresh_prefix() {
    export WINEPREFIX="$1" WINEARCH=win64 WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
    # The Linux platform the display's starter names is not the Windows program's.
    unset QT_QPA_PLATFORM
    trap 'wineserver -k 2>/dev/null || true' EXIT
    new_prefix
    # Wine has Tahoma, MS Sans Serif and the caption buttons' Marlett of its own, which this
    # Wine looks for in the prefix's font folder; it has no Arial, Verdana or Times New Roman,
    # for which their metric twins stand in, as on a desktop without them.
    local fonts='HKCU\Software\Wine\Fonts\Replacements'
    wine reg add "$fonts" /v Arial /d "Liberation Sans" /f >/dev/null
    wine reg add "$fonts" /v Verdana /d "DejaVu Sans" /f >/dev/null
    wine reg add "$fonts" /v "Times New Roman" /d "Liberation Serif" /f >/dev/null
    cp /usr/share/wine/fonts/{tahoma,tahomabd,ms_sans_serif,marlett}.ttf "$WINEPREFIX/drive_c/windows/Fonts/"
}

# Now and then (about once in thirty) Wine fails to start a prefix it has just made, with
# status c0000135, a library not found; the prefix is then made once more, which the output
# says. A prefix has started once a Windows program ran in it.
new_prefix() {
    local log
    log=$(mktemp)
    if ! start_prefix "$log"; then
        echo "Wine did not start the fresh prefix, so it is made once more; it said: $(tr '\n' ' ' <"$log")"
        wineserver -k 2>/dev/null || true
        rm -rf "$WINEPREFIX"
        if ! start_prefix "$log"; then
            cat "$log"
            rm -f "$log"
            echo "FAIL: Wine did not start a fresh prefix the second time either"
            return 1
        fi
    fi
    rm -f "$log"
}

start_prefix() {
    wineboot -i >"$1" 2>&1 && wineserver -w && wine cmd /c exit 0 >>"$1" 2>&1
}
