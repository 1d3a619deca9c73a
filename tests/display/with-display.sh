#!/bin/sh
# Runs a command on the display that xsession.sh started.
set -eu
DISPLAY=:$(cat "$1/display")
export DISPLAY
shift
exec "$@"
