#!/bin/sh
# Plays PROGRAM ($1), and the bare Qt window BARE ($2), from the keyboard under the screen reader Orca and judges by what Orca
# says, in a D-Bus session with an accessibility bus of its own, and with a speech server,
# settings and home folder of its own that vanish afterwards. Needs a display
# (tests/with-display.sh). Orca speaks English, or with --spanish first Spanish, in a Spanish
# locale made for the test alone.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
. "$here/../tools.sh"
spanish=
if [ "${1:-}" = --spanish ]; then
    spanish=yes
    shift
fi
require dbus-run-session /usr/libexec/at-spi-bus-launcher orca speech-dispatcher espeak-ng
python=/usr/bin/python3
"$python" -c "import pyatspi" 2>/dev/null || missing python3-pyatspi

dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
if [ -n "$spanish" ]; then
    require localedef
    [ -f /usr/share/i18n/locales/es_ES ] || missing "the locale sources of the package locales"
    mkdir "$dir/locale"
    localedef -i es_ES -f UTF-8 "$dir/locale/es_ES.UTF-8"
    LOCPATH=$dir/locale LANG=es_ES.UTF-8 LANGUAGE=es ORCA_LANGUAGE=es
    export LOCPATH LANG LANGUAGE ORCA_LANGUAGE
    unset LC_ALL LC_MESSAGES
fi
HOME=$dir/home
XDG_CONFIG_HOME=$dir/config
XDG_DATA_HOME=$dir/data
XDG_CACHE_HOME=$dir/cache
XDG_RUNTIME_DIR=$dir/runtime
mkdir -p "$HOME" "$XDG_CONFIG_HOME" "$XDG_DATA_HOME" "$XDG_CACHE_HOME"
mkdir -m 700 "$XDG_RUNTIME_DIR"
# Settings that desktop programs keep in dconf stay in memory.
GSETTINGS_BACKEND=memory
export HOME XDG_CONFIG_HOME XDG_DATA_HOME XDG_CACHE_HOME XDG_RUNTIME_DIR GSETTINGS_BACKEND

# The speech server sends its sound to libao's null device: with no sound device at all
# it never finishes an utterance, and Orca waits on it.
printf 'default_driver=null\n' >"$HOME/.libao"
cp -r /etc/speech-dispatcher "$XDG_CONFIG_HOME/speech-dispatcher"
printf '\nAudioOutputMethod "libao"\n' >>"$XDG_CONFIG_HOME/speech-dispatcher/speechd.conf"

# The robots' shared modules; their compiled caches stay out of the source tree.
export PYTHONPATH="$here/../robots" PYTHONDONTWRITEBYTECODE=1
status=0
dbus-run-session -- "$python" "$here/follow_games.py" "$1" "$2" "$dir" || status=$?
exit "$status"
