#!/bin/sh
# Starts or stops the X session the window tests run in: a virtual screen, a session bus, a
# real window manager and a plain desktop colour that shows through the main window's
# cut-out pixels.
#   xsession.sh start STATE_DIR WINDOW_MANAGER WM_READY   |   xsession.sh stop STATE_DIR
# WINDOW_MANAGER is openbox, metacity, xfwm4 or icewm, or none (bench/run's bare server); WM_READY
# a command that ends with status 0 once the window manager takes windows in.
set -eu
state=$2

# Runs the rest of the line until it succeeds, for at most $1 seconds.
await() {
    seconds=$1
    shift
    end=$(($(date +%s) + seconds))
    until "$@"; do
        [ "$(date +%s)" -lt "$end" ] || return 1
        sleep 0.1
    done
}

# Whether process $1 has ended (a zombie left to its new parent counts as ended).
gone() {
    status=$(ps -o stat= -p "$1") || return 0
    [ "${status#Z}" != "$status" ]
}

# The daemons outlive this script: none may hold the pipes ctest reads it through, nor
# anything else it was given.
exec </dev/null 3>&- 4>&- 5>&- 6>&- 7>&- 8>&- 9>&-

# A daemon of the session: its output in a log, its process id kept for stop.
daemon() {
    name=$1
    shift
    "$@" >"$state/$name.log" 2>&1 &
    echo $! >"$state/$name.pid"
}

case $1 in
start)
    wm=$3
    mkdir -p "$state/home" "$state/run"
    chmod 700 "$state/run"
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$state/display" >"$state/xvfb.log" 2>&1 &
    echo $! >"$state/xvfb.pid"
    await 30 test -s "$state/display" || { echo "Xvfb did not start" >&2; exit 1; }
    DISPLAY=:$(cat "$state/display")
    export DISPLAY

    # The window manager's desktop: a session bus (xfwm4 reads its settings through one), a
    # home of its own, and no accessibility bus or settings daemon started for it.
    daemon dbus dbus-daemon --session --nofork --address="unix:path=$state/bus"
    await 30 test -S "$state/bus" || { echo "no session bus" >&2; exit 1; }
    for dir in XDG_CONFIG_HOME XDG_CACHE_HOME XDG_DATA_HOME XDG_STATE_HOME; do unset $dir; done
    export HOME="$state/home" XDG_RUNTIME_DIR="$state/run" DBUS_SESSION_BUS_ADDRESS="unix:path=$state/bus"
    export NO_AT_BRIDGE=1 GSETTINGS_BACKEND=memory
    case $wm in
    openbox) daemon wm openbox ;;
    metacity) daemon wm metacity --sm-disable ;;
    xfwm4) daemon wm xfwm4 --compositor=off --sm-client-disable ;;
    icewm) daemon wm icewm ;;
    none) ;;
    *) echo "unknown window manager $wm" >&2; exit 2 ;;
    esac
    [ "$wm" = none ] || "$4" || { echo "$wm does not take windows in:" >&2; cat "$state/wm.log" >&2; exit 1; }
    xsetroot -solid '#2a6f4e'
    ;;
stop)
    for p in wm dbus xvfb; do
        [ -f "$state/$p.pid" ] || continue
        pid=$(cat "$state/$p.pid")
        kill "$pid" 2>/dev/null || continue
        await 10 gone "$pid" || kill -9 "$pid" 2>/dev/null || true
    done
    rm -rf "$state"
    ;;
esac
