#!/usr/bin/env bash
# Runs a Windows program under Wine in a private prefix of the build tree:
#   wine-run.sh WINE64 PREFIX PROGRAM [ARGS...]
#   wine-run.sh WINE64 PREFIX --init
# The prefix is made on first use (wineboot, under a lock so that parallel
# tests wait for one another); --init only makes it. The program's exit code
# is passed on.
set -euo pipefail

wine=$1
prefix=$2
shift 2

export WINEPREFIX=$prefix
export WINEARCH=win64
export WINEDEBUG=-all
# Neither the .NET nor the HTML engine is needed; without these overrides
# wineboot offers to download them.
export WINEDLLOVERRIDES="mscoree,mshtml=${WINEDLLOVERRIDES:+;$WINEDLLOVERRIDES}"
unset DISPLAY WAYLAND_DISPLAY

server=$(dirname "$wine")/wineserver64
[ -x "$server" ] || server=$(dirname "$wine")/wineserver
[ -x "$server" ] || server=wineserver

if [ ! -e "$prefix/.ready" ]; then
    mkdir -p "$(dirname "$prefix")"
    exec 9>"$prefix.lock"
    flock 9
    if [ ! -e "$prefix/.ready" ]; then
        rm -rf "$prefix"
        "$wine" wineboot --init </dev/null >/dev/null 2>&1
        "$server" -w
        touch "$prefix/.ready"
    fi
    exec 9>&-
fi

if [ "${1-}" = --init ]; then exit 0; fi
exec "$wine" "$@"
