#!/bin/sh
# Runs a command in the session that xsession.sh started: on its display, with its server's
# log named for a failed test's report of the scene, its window manager's process named for
# a test that holds it still, and with whatever else the session wrote to its environment
# file (winesession.sh: Wine's).
set -eu
DISPLAY=:$(cat "$1/display")
ZELVIKA_X_LOG=$1/xvfb.log
ZELVIKA_WM_PID=$(cat "$1/wm.pid" 2>/dev/null || true)
export DISPLAY ZELVIKA_X_LOG ZELVIKA_WM_PID
if [ -f "$1/environment" ]; then
    # shellcheck source=/dev/null
    . "$1/environment"
fi
shift
exec "$@"
