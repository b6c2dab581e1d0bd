#!/usr/bin/env bash
# Checks the program's Windows resources as the windows-platform build compiles them: the
# version resource carries 1, 3, 4, the text "1.03.0004", the system it is for and the strings
# that Explorer's Details tab shows, in the language its translation names, and the icon and
# the manifest are in.
# Usage: windows_resource.sh FILE, which names the compiled resource object.
set -euo pipefail
. "$(dirname "$0")/tools.sh"
require strings od
res=$(cat "$1")
texts=$(strings -el "$res")
bytes=$(od -An -tx1 -v "$res" | tr -d ' \n')
# The fixed file info: its signature and layout version, 1.3 and 4.0 as file and product
# versions, the flags, then VOS_NT_WINDOWS32 and VFT_APP.
grep -Eq "bd04effe0000010003000100000004000300010000000400.{16}0400040001000000" <<<"$bytes" \
    || { echo "FAIL: the fixed file info is not 1, 3, 4 for Windows NT, an application"; exit 1; }
# Each string as a name followed by its value; the copyright's sign is UTF-16, which strings
# does not print, so its bytes are matched.
while IFS='|' read -r name value; do
    [ "$(grep -A1 -x "$name" <<<"$texts" | sed -n 2p)" = "$value" ] \
        || { echo "FAIL: $name is not \"$value\""; exit 1; }
done <<'STRINGS'
CompanyName|Quenvex
FileDescription|Bolmira
FileVersion|1.03.0004
InternalName|bolmira
OriginalFilename|bolmira.exe
ProductName|Bolmira
ProductVersion|1.03.0004
STRINGS
copyright=$(printf 'Copyright \xc2\xa9 2026 Quenvex' | iconv -f UTF-8 -t UTF-16LE | od -An -tx1 -v | tr -d ' \n')
grep -q "${copyright}0000" <<<"$bytes" || { echo "FAIL: no LegalCopyright \"Copyright © 2026 Quenvex\""; exit 1; }
# Explorer shows the strings of the table that the translation names: Spanish (0C0A) in
# Unicode (1200, 04B0), the table's name "0C0A04B0".
translation=$(printf 'Translation' | iconv -f UTF-8 -t UTF-16LE | od -An -tx1 -v | tr -d ' \n')
grep -Eq "${translation}0000(0000)?0a0cb004" <<<"$bytes" \
    || { echo "FAIL: the translation is not Spanish in Unicode, 0x0C0A, 1200"; exit 1; }
grep -qx "0C0A04B0" <<<"$texts" || { echo "FAIL: no table of strings named 0C0A04B0"; exit 1; }
# A name in the object's resource directory is counted: its length, 9, comes first.
grep -qx $'\tIDI_ICON1' <<<"$texts" || { echo "FAIL: no icon"; exit 1; }
grep -q "<dpiAwareness" "$res" || { echo "FAIL: no manifest"; exit 1; }
echo "PASS"
