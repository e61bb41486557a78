#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Chromakod developers
# SPDX-License-Identifier: GPL-3.0-or-later

# A place for the Windows build's tests to run: an Xvfb display and a wine prefix of their own,
# made fresh for each test run and removed after it.
#
#   session.sh start SESSION_DIR DLL_DIR...   starts both; writes SESSION_DIR/env for run.sh,
#                                             with the DLL folders on wine's path
#   session.sh stop SESSION_DIR               ends both and removes the prefix
#   session.sh prefix PREFIX_DIR              makes a fresh prefix on the session's display
#                                             (for a test that needs one of its own)
#   session.sh display DIR WIDTHxHEIGHT       starts a display of that size alone, prints its
#                                             name; `stop DIR` ends it (for a test that needs
#                                             a larger screen)
set -euo pipefail

# Windows programs' windows are left to wine instead of a window manager: there is none on
# the display, and wine would wait two seconds for one each time a window is hidden.
unmanaged_windows() {
    wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f >/dev/null
}

# Windows' animations off (byte 4, bit 0x02 of the user's preferences: client-area animation),
# as a user may set them: Windows' own style then draws the default button steadily instead of
# pulsing it, so a picture of a window does not depend on the moment it is taken.
no_animations() {
    wine reg add 'HKCU\Control Panel\Desktop' /v UserPreferencesMask /t REG_BINARY \
        /d 3000028010000000 /f >/dev/null
}

# A new prefix, made without the .NET and browser add-ons (which would ask to be downloaded).
# The server is kept running, so the tests do not start a new one each.
make_prefix() {
    local prefix=$1 log=$2
    export WINEPREFIX=$prefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
    rm -rf "$prefix"
    mkdir -p "$prefix"
    wineserver --persistent </dev/null >>"$log" 2>&1
    wineboot --init </dev/null >>"$log" 2>&1
    unmanaged_windows </dev/null >>"$log" 2>&1
    no_animations </dev/null >>"$log" 2>&1
}

windows_path() {
    local path
    path=$(realpath "$1")
    printf 'Z:%s' "${path//\//\\}"
}

# The display listens on its abstract socket only: a file in /tmp/.X11-unix that another
# program on the machine removes or takes over cannot cut the tests off from it.
start_display() {
    local dir=$1 size=${2:-1280x1024}
    rm -f "$dir/display"
    Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp -nolisten unix 3>"$dir/display" \
        </dev/null >"$dir/xvfb.log" 2>&1 &
    echo $! >"$dir/xvfb.pid"
    for _ in $(seq 100); do
        if [[ -s $dir/display ]]; then
            echo ":$(cat "$dir/display")"
            return
        fi
        sleep 0.1
    done
    echo "Xvfb did not start: $(cat "$dir/xvfb.log")" >&2
    return 1
}

stop() {
    local dir=$1
    if [[ -d $dir/prefix ]]; then
        WINEPREFIX=$dir/prefix wineserver --kill 2>/dev/null || true
        rm -rf "$dir/prefix"
    fi
    if [[ -f $dir/xvfb.pid ]]; then
        kill "$(cat "$dir/xvfb.pid")" 2>/dev/null || true
        rm -f "$dir/xvfb.pid"
    fi
}

command=$1
dir=$2
shift 2
case $command in
    start)
        # What a run that was cut short left behind goes first.
        stop "$dir"
        mkdir -p "$dir"
        display=$(start_display "$dir")
        DISPLAY=$display make_prefix "$dir/prefix" "$dir/wine.log"
        dll_path=()
        for folder in "$@"; do
            dll_path+=("$(windows_path "$folder")")
        done
        {
            echo "export DISPLAY=$display"
            echo "export WINEDEBUG=-all"
            echo "export WINEPREFIX='$dir/prefix'"
            echo "export WINEDLLOVERRIDES='mscoree,mshtml='"
            printf "export WINEPATH='%s'\n" "$(IFS=';' && echo "${dll_path[*]}")"
        } >"$dir/env"
        ;;
    prefix)
        make_prefix "$dir" "$dir.log"
        ;;
    display)
        mkdir -p "$dir"
        start_display "$dir" "$1"
        ;;
    stop)
        stop "$dir"
        ;;
    *)
        echo "usage: session.sh start|stop SESSION_DIR [DLL_DIR...] | prefix PREFIX_DIR |" \
            "display DIR WIDTHxHEIGHT" >&2
        exit 2
        ;;
esac
