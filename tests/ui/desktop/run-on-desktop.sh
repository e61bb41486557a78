#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Chromakod developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Runs a test program on a real desktop that this script starts and stops itself:
#   run-on-desktop.sh openbox PROGRAM...   an Xvfb display managed by openbox (X11)
#   run-on-desktop.sh weston PROGRAM...    weston's headless backend (Wayland), with the
#                                          client's protocol log in $CHROMAKOD_WAYLAND_LOG
#   run-on-desktop.sh kwin-x11 PROGRAM...  an Xvfb display managed by KWin's X11 window manager
#   run-on-desktop.sh kwin-xwayland PROGRAM...
#                                          KWin's Wayland compositor in a window on Xvfb, the
#                                          program an X11 client of the Xwayland it starts
# Each run has its own display, runtime folder and socket, so runs side by side do not meet.
set -euo pipefail
script=$0
arguments=("$@")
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

start_xvfb() {
    # The server writes its display number to the descriptor once it accepts clients. Without
    # -noreset it resets whenever its last client leaves (each xprop below is one), refusing
    # whoever connects meanwhile.
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset \
        3>"$work/display" 2>"$work/xvfb.log" &
    started+=($!)
    await "Xvfb" test -s "$work/display"
    export DISPLAY=":$(cat "$work/display")"
}

start_openbox() {
    start_xvfb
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

# KWin keeps its settings in the configuration folder and reaches its helpers over the session
# bus; a run gets a folder and a bus of its own. The script runs itself again inside the bus, so
# that the bus ends with the run.
private_session() {
    if [[ -z ${CHROMAKOD_PRIVATE_BUS:-} ]]; then
        finish
        CHROMAKOD_PRIVATE_BUS=1 exec dbus-run-session -- "$script" "${arguments[@]}"
    fi
    export XDG_RUNTIME_DIR="$work/runtime" XDG_CONFIG_HOME="$work/config"
    mkdir -m 700 "$XDG_RUNTIME_DIR" "$XDG_CONFIG_HOME"
}

# Services the bus starts for KWin (its shortcut daemon) need the display too.
share_display_with_bus() {
    dbus-update-activation-environment DISPLAY XDG_RUNTIME_DIR XDG_CONFIG_HOME
}

start_kwin_x11() {
    private_session
    start_xvfb
    share_display_with_bus
    kwin_x11 --replace >"$work/kwin.log" 2>&1 &
    started+=($!)
    await "kwin_x11" manager_running
    export QT_QPA_PLATFORM=xcb
}

# KWin's compositor nested on Xvfb starts Xwayland and then the programs named on its command
# line; the one written here tells the X11 display and its authority file. The installed kwin_wayland
# carries a file capability that a sandbox may refuse to run; a copy of it has none.
start_kwin_xwayland() {
    private_session
    start_xvfb
    share_display_with_bus
    cp "$(command -v kwin_wayland)" "$work/kwin_wayland"
    cat >"$work/announce" <<'EOF'
#!/bin/sh
printf '%s\n%s\n' "$DISPLAY" "${XAUTHORITY:-}" >"$0.part" && mv "$0.part" "$0.display"
EOF
    chmod +x "$work/announce"
    "$work/kwin_wayland" --x11-display "$DISPLAY" --socket chromakod-kwin --width 1280 \
        --height 1024 --no-lockscreen --no-global-shortcuts --xwayland "$work/announce" \
        >"$work/kwin.log" 2>&1 &
    started+=($!)
    await "KWin's Xwayland" test -s "$work/announce.display"
    # Clicks and keys go to the compositor's window on Xvfb, through KWin as a user's would.
    export CHROMAKOD_INPUT_DISPLAY=$DISPLAY
    DISPLAY=$(sed -n 1p "$work/announce.display")
    export DISPLAY
    if [[ -n $(sed -n 2p "$work/announce.display") ]]; then
        XAUTHORITY=$(sed -n 2p "$work/announce.display")
        export XAUTHORITY
    fi
    unset WAYLAND_DISPLAY
    await "KWin's X11 window manager" manager_running
    export QT_QPA_PLATFORM=xcb
}

case $desktop in
kwin-x11 | kwin-xwayland)
    "start_${desktop/-/_}"
    status=0
    "$@" || status=$?
    if [[ $status -ne 0 ]]; then
        echo "run-on-desktop: KWin's log:" >&2
        cat "$work/kwin.log" >&2
    fi
    exit "$status"
    ;;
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
    echo "usage: run-on-desktop.sh openbox|weston|kwin-x11|kwin-xwayland PROGRAM..." >&2
    exit 2
    ;;
esac
