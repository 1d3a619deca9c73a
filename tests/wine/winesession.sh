#!/bin/sh
# Starts or stops the session the Windows build's tests run in: the window tests' X session
# (xsession.sh, under openbox unless another window manager is named) and, inside it, a Wine
# prefix of its own with its wineserver.
#   winesession.sh start STATE_DIR WM_READY [WINDOW_MANAGER]   |   winesession.sh stop STATE_DIR
# Wine runs with the environment written once to STATE_DIR/environment, which the tests read
# through with-display.sh: the prefix in STATE_DIR/prefix, Russian Windows (code page 1251, as
# the players' own), no menu entries or file associations written to the host, no offer to
# download Mono or Gecko, and a temporary folder of its own: wineserver leaves its socket's
# folder behind (wine-XXXXXX, under TMPDIR), and stop removes it with the session.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
state=$2

use_wine_environment() {
    # shellcheck source=/dev/null
    . "$state/environment"
}

# The daemons outlive this script: none may hold the pipes ctest reads it through.
exec </dev/null 3>&- 4>&- 5>&- 6>&- 7>&- 8>&- 9>&-

case $1 in
start)
    "$here/../display/xsession.sh" start "$state" "${4:-openbox}" "$3"
    # Not under STATE_DIR: the server's socket path must stay short, wherever the build is.
    tmp=$(mktemp -d -t zelvika-wine.XXXXXX)
    echo "$tmp" >"$state/tmpdir"
    cat >"$state/environment" <<EOF
export WINEPREFIX='$state/prefix' HOME='$state/home' LC_ALL=ru_RU.UTF-8 WINEDEBUG=-all TMPDIR='$tmp'
export WINEDLLOVERRIDES='mscoree,mshtml,winemenubuilder.exe=d'
EOF
    DISPLAY=:$(cat "$state/display")
    export DISPLAY
    use_wine_environment
    # A server of the session's own, in the foreground so its process id is kept; it stays
    # until stop (-p): each test's program then starts without making Wine's services anew.
    # It works in the prefix's folder, which must be there before it starts.
    mkdir -p "$WINEPREFIX"
    wineserver -f -p >"$state/wineserver.log" 2>&1 &
    echo $! >"$state/wineserver.pid"
    wineboot -i >"$state/wineboot.log" 2>&1 || { cat "$state/wineboot.log" >&2; exit 1; }
    # Windows has Tahoma and MS Sans Serif of its own; a new prefix has none that programs
    # find by name.
    mkdir -p "$WINEPREFIX/drive_c/windows/Fonts"
    cp /usr/share/wine/fonts/tahoma.ttf /usr/share/wine/fonts/tahomabd.ttf /usr/share/wine/fonts/ms_sans_serif.ttf \
        "$WINEPREFIX/drive_c/windows/Fonts/"
    ;;
stop)
    if [ -f "$state/wineserver.pid" ]; then
        use_wine_environment
        wineserver -k 2>/dev/null || true
        kill -9 "$(cat "$state/wineserver.pid")" 2>/dev/null || true
    fi
    if [ -f "$state/tmpdir" ]; then
        rm -rf "$(cat "$state/tmpdir")"
    fi
    "$here/../display/xsession.sh" stop "$state"
    ;;
*) echo "usage: winesession.sh start STATE_DIR WM_READY [WINDOW_MANAGER] | stop STATE_DIR" >&2; exit 2 ;;
esac
