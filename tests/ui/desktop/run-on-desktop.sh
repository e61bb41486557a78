#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Chromakod developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Runs a test program on a real desktop that this script starts and stops itself:
#   run-on-desktop.sh openbox PROGRAM...   an Xvfb display managed by openbox (X11)
#   run-on-desktop.sh weston PROGRAM...    weston's headless backend (Wayland), with the
#                                          client's protocol log in $CHROMAKOD_WAYLAND_LOG
# Each run has its own display, runtime folder and socket, so runs side by side do not meet.
set -euo pipefail
desktop=$1
shift

work=$(mktemp -d)
started=()
finish() {
    for pid in "${started[@]}"; do
        kill "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    done
    rm -rf "$work"
}
trap finish EXIT

# Waits, up to about ten seconds, for a command to succeed.
await() {
    local what=$1
    shift
    for _ in $(seq 100); do
        if "$@" >/dev/null 2>&1; then
            return 0
        fi
        sleep 0.1
    done
    echo "run-on-desktop: $what did not come up" >&2
    return 1
}

# A window manager announces itself with a check window on the root window.
manager_running() {
    xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id'
}

start_openbox() {
    # The server writes its display number to the descriptor once it accepts clients. Without
    # -noreset it resets whenever its last client leaves (each xprop below is one), refusing
    # whoever connects meanwhile.
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset \
        3>"$work/display" 2>"$work/xvfb.log" &
    started+=($!)
    await "Xvfb" test -s "$work/display"
    export DISPLAY=":$(cat "$work/display")"
    openbox --sm-disable >"$work/openbox.log" 2>&1 &
    started+=($!)
    await "openbox" manager_running
    export QT_QPA_PLATFORM=xcb
}

start_weston() {
    export XDG_RUNTIME_DIR="$work/runtime"
    mkdir -m 700 "$XDG_RUNTIME_DIR"
    export WAYLAND_DISPLAY=chromakod-test
    weston --backend=headless-backend.so --use-pixman --socket="$WAYLAND_DISPLAY" \
        --width=1280 --height=1024 --idle-time=0 >"$work/weston.log" 2>&1 &
    started+=($!)
    await "weston" test -S "$XDG_RUNTIME_DIR/$WAYLAND_DISPLAY"
    unset DISPLAY
    export QT_QPA_PLATFORM=wayland
}

case $desktop in
openbox)
    start_openbox
    "$@"
    ;;
weston)
    start_weston
    # libwayland logs every request and event on standard error; the test reads the log for
    # what only the protocol shows, and everything else is passed on.
    export CHROMAKOD_WAYLAND_LOG="$work/wayland.log"
    status=0
    WAYLAND_DEBUG=client "$@" 2>"$CHROMAKOD_WAYLAND_LOG" || status=$?
    grep -av '^\[ *[0-9]*\.[0-9]*\]' "$CHROMAKOD_WAYLAND_LOG" >&2 || true
    if [[ $status -ne 0 ]]; then
        echo "run-on-desktop: weston's log:" >&2
        cat "$work/weston.log" >&2
    fi
    exit "$status"
    ;;
*)
    echo "usage: run-on-desktop.sh openbox|weston PROGRAM..." >&2
    exit 2
    ;;
esac
