#!/usr/bin/env bash
# Reads the Windows zip that scripts/windows packs, with Debian's reader of program files.
# Usage: windows_zip.sh ZIP
set -euo pipefail
here=$(dirname "$0")
. "$here/tools.sh"
# Debian's Python, which has Debian's reader of program files.
python=/usr/bin/python3
"$python" -c "import pefile" 2>/dev/null || missing python3-pefile
[ -f "$1" ] || missing "the Windows zip, which scripts/windows builds,"
exec "$python" "$here/windows_zip.py" "$1"
