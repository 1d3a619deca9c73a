#!/bin/sh
# Runs a command on the display that xsession.sh started, with its server's log named for a
# failed test's report of the scene.
set -eu
DISPLAY=:$(cat "$1/display")
ZELVIKA_X_LOG=$1/xvfb.log
export DISPLAY ZELVIKA_X_LOG
shift
exec "$@"
