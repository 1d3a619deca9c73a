#!/bin/sh
# Starts or stops the X session the window tests run in: a virtual screen, a session bus, a
# real window manager and a plain desktop colour that shows through the main window's
# cut-out pixels; or, for GNOME's and KDE's Wayland desktops, their compositor, headless,
# with the X server it starts for X11 programs (XWayland).
#   xsession.sh start STATE_DIR WINDOW_MANAGER WM_READY   |   xsession.sh stop STATE_DIR
# WINDOW_MANAGER is openbox, metacity, xfwm4 or icewm on Xvfb, none there (bench/run's bare
# server), or mutter or kwin; WM_READY a command that ends with status 0 once the window
# manager takes windows in. The display's number goes to STATE_DIR/display, anything else a
# client needs to STATE_DIR/environment.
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

# The window manager's desktop: a session bus (xfwm4 reads its settings through one, the
# compositors offer their services on it), a home of its own, and no accessibility bus or
# settings daemon started for it. The home and runtime folder are set before the bus starts:
# the services it starts on demand (the accessibility bus a screen reader asks for) inherit
# them, and put their sockets there rather than where another session would find them.
desktop() {
    for dir in XDG_CONFIG_HOME XDG_CACHE_HOME XDG_DATA_HOME XDG_STATE_HOME; do unset $dir; done
    export HOME="$state/home" XDG_RUNTIME_DIR="$state/run" DBUS_SESSION_BUS_ADDRESS="unix:path=$state/bus"
    daemon dbus dbus-daemon --session --nofork --address="$DBUS_SESSION_BUS_ADDRESS"
    await 30 test -S "$state/bus" || { echo "no session bus" >&2; exit 1; }
    export NO_AT_BRIDGE=1 GSETTINGS_BACKEND=memory
}

case $1 in
start)
    wm=$3
    mkdir -p "$state/home" "$state/run"
    chmod 700 "$state/run"
    case $wm in
    openbox | metacity | xfwm4 | icewm | none)
        # -noreset: a server resets whenever its last client leaves, and refuses connections
        # while it does; a session without a window manager has no client of its own to keep it.
        Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$state/display" >"$state/xvfb.log" 2>&1 &
        echo $! >"$state/xvfb.pid"
        await 30 test -s "$state/display" || { echo "Xvfb did not start" >&2; exit 1; }
        DISPLAY=:$(cat "$state/display")
        export DISPLAY
        desktop
        case $wm in
        openbox) daemon wm openbox ;;
        metacity) daemon wm metacity --sm-disable ;;
        xfwm4) daemon wm xfwm4 --compositor=off --sm-client-disable ;;
        icewm) daemon wm icewm ;;
        esac
        ;;
    mutter)
        desktop
        # XWayland comes up at once on the lowest free display, which mutter names in its
        # log, and lets in only clients that show its own key.
        daemon wm mutter --headless --wayland --wayland-display wayland-0 --virtual-monitor 1280x1024
        await 30 grep -q 'Using public X11 display :[0-9]' "$state/wm.log" || { echo "mutter has no X server:" >&2; cat "$state/wm.log" >&2; exit 1; }
        sed -n 's/.*Using public X11 display :\([0-9]*\).*/\1/p' "$state/wm.log" >"$state/display"
        for key in "$state/run"/.mutter-Xwaylandauth.*; do
            echo "export XAUTHORITY='$key'" >"$state/environment"
        done
        ;;
    kwin)
        # The installed kwin_wayland carries a file capability (cap_sys_resource) that a
        # container may not grant, and then does not start at all; a copy without it runs the
        # same. It takes the lowest free display for XWayland and says which only to the
        # programs it starts, each named alone without arguments: one that writes it down.
        desktop
        cp /usr/bin/kwin_wayland "$state/kwin_wayland"
        printf '#!/bin/sh\necho "${DISPLAY#:}" >"%s/display.new" && mv "%s/display.new" "%s/display"\n' \
            "$state" "$state" "$state" >"$state/tell-display"
        chmod +x "$state/tell-display"
        daemon wm "$state/kwin_wayland" --virtual --xwayland --socket wayland-0 --width 1280 --height 1024 \
            --no-lockscreen --no-global-shortcuts --no-kactivities "$state/tell-display"
        await 30 test -s "$state/display" || { echo "kwin has no X server:" >&2; cat "$state/wm.log" >&2; exit 1; }
        ;;
    *) echo "unknown window manager $wm" >&2; exit 2 ;;
    esac
    DISPLAY=:$(cat "$state/display")
    export DISPLAY
    if [ ! -f "$state/xvfb.pid" ]; then
        # The compositor's X server logs to the compositor's log.
        echo "export ZELVIKA_X_LOG='$state/wm.log'" >>"$state/environment"
        # shellcheck source=/dev/null
        . "$state/environment"
        await 30 xdpyinfo >/dev/null 2>&1 || { echo "$wm's X server does not answer:" >&2; cat "$state/wm.log" >&2; exit 1; }
    fi
    [ "$wm" = none ] || "$4" || { echo "$wm does not take windows in:" >&2; cat "$state/wm.log" >&2; exit 1; }
    # XWayland's root window is not on the screen: the compositor draws the desktop.
    [ ! -f "$state/xvfb.pid" ] || xsetroot -solid '#2a6f4e'
    ;;
stop)
    # A compositor's X server ends with it, unless the compositor has to be killed outright.
    if [ -f "$state/wm.pid" ]; then
        ps -o pid= -o comm= --ppid "$(cat "$state/wm.pid")" | sed -n 's/^ *\([0-9]*\) Xwayland$/\1/p' >"$state/xwayland.pid"
    fi
    for p in wm xwayland dbus xvfb; do
        [ -f "$state/$p.pid" ] || continue
        pid=$(cat "$state/$p.pid")
        kill "$pid" 2>/dev/null || continue
        await 10 gone "$pid" || kill -9 "$pid" 2>/dev/null || true
    done
    rm -rf "$state"
    ;;
esac
