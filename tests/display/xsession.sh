#!/bin/sh
# Starts or stops the X session the window tests run in: a virtual screen, a real window
# manager and a plain desktop colour that shows through the main window's cut-out pixels.
#   xsession.sh start STATE_DIR   |   xsession.sh stop STATE_DIR
set -eu
state=$2
case $1 in
start)
    mkdir -p "$state"
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$state/display" >"$state/xvfb.log" 2>&1 &
    echo $! >"$state/xvfb.pid"
    for _ in $(seq 100); do [ -s "$state/display" ] && break; sleep 0.1; done
    DISPLAY=:$(cat "$state/display")
    export DISPLAY
    openbox >"$state/openbox.log" 2>&1 &
    echo $! >"$state/openbox.pid"
    for _ in $(seq 100); do xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q window && break; sleep 0.1; done
    # openbox announces itself a moment before it manages windows; one mapped in that gap
    # would stay unmanaged.
    sleep 0.5
    xsetroot -solid '#2a6f4e'
    ;;
stop)
    for p in openbox xvfb; do [ -f "$state/$p.pid" ] && kill "$(cat "$state/$p.pid")" 2>/dev/null || true; done
    rm -rf "$state"
    ;;
esac
