#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Chromakod developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Runs a test program on a real desktop that this script starts and stops itself:
#   run-on-desktop.sh openbox PROGRAM...   an Xvfb display managed by openbox (X11)
#   run-on-desktop.sh weston PROGRAM...    weston's headless backend (Wayland), with the
#                                          client's protocol log in $CHROMAKOD_WAYLAND_LOG
#   run-on-desktop.sh mutter-wayland PROGRAM...   mutter with GNOME's settings (nested on
#                                          Xvfb, or headless from mutter 50), a Wayland
#                                          session with Xwayland and the settings portal: the
#                                          program picks its window system itself
#   run-on-desktop.sh mutter-xwayland PROGRAM...  the same desktop, the program told to use
#                                          X11 (Xwayland), on a 1920 x 1080 screen
#   run-on-desktop.sh kwin-wayland PROGRAM...     KWin nested on Xvfb, a Wayland session with
#                                          Xwayland: the program picks its window system
#   run-on-desktop.sh kwin-xwayland PROGRAM...    the same desktop, the program told to use
#                                          X11 (Xwayland)
#   run-on-desktop.sh kwin-x11 PROGRAM...  an Xvfb display managed by KWin's X11 window manager
# On the nested desktops input goes to the Xvfb display under them, named in
# $CHROMAKOD_INPUT_DISPLAY, and $CHROMAKOD_EXPECTED_PLATFORM names the window system the
# program must have picked.
# Each run has its own display, runtime folder and socket, so runs side by side do not meet.
set -euo pipefail
desktop=$1
shift

work=$(mktemp -d)
started=()
finish() {
    # Newest first: a compositor goes before the X server it is nested in.
    for ((i = ${#started[@]} - 1; i >= 0; i--)); do
        kill "${started[i]}" 2>/dev/null || true
        wait "${started[i]}" 2>/dev/null || true
    done
    # The session bus starts the document portal beside the settings portal, and where FUSE
    # is installed it mounts its folder in the runtime folder.
    local mount
    while read -r mount; do
        fusermount3 -u -z "$mount" 2>/dev/null || umount -l "$mount" 2>/dev/null || true
    done < <(findmnt -r -n -o TARGET | grep -F "$work/" || true)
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

# An X server of the given size on a display of its own; sets DISPLAY.
start_xvfb() {
    local size=$1
    # The server writes its display number to the descriptor once it accepts clients. Without
    # -noreset it resets whenever its last client leaves (each xprop below is one), refusing
    # whoever connects meanwhile.
    Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp -noreset \
        3>"$work/display" 2>"$work/xvfb.log" &
    started+=($!)
    await "Xvfb" test -s "$work/display"
    export DISPLAY=":$(cat "$work/display")"
}

start_openbox() {
    start_xvfb 1280x1024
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

# A desktop session of its own: runtime and configuration folders (the session's sockets, the
# compositor's settings) that no other run shares.
private_session() {
    export XDG_RUNTIME_DIR="$work/runtime" XDG_CONFIG_HOME="$work/config"
    mkdir -m 700 "$XDG_RUNTIME_DIR"
    mkdir -p "$XDG_CONFIG_HOME"
    export WAYLAND_DISPLAY=chromakod-test XDG_SESSION_TYPE=wayland
    unset QT_QPA_PLATFORM
}

# A session bus of its own, ended with the session: a compositor asks it for the services a
# desktop session has and goes on without them.
start_session_bus() {
    dbus-daemon --session --nofork --nopidfile --print-address 3 3>"$work/bus" \
        2>"$work/bus.log" &
    started+=($!)
    await "the session bus" test -s "$work/bus"
    DBUS_SESSION_BUS_ADDRESS=$(head -n 1 "$work/bus")
    export DBUS_SESSION_BUS_ADDRESS
}

xwayland_display_named() {
    grep -o 'Using public X11 display :[0-9]*' "$work/mutter.log"
}

# The desktop's settings portal, started by the session bus on the first question as in a GNOME
# session; Qt's own Wayland title bars take their buttons from it.
start_settings_portal() {
    await "the settings portal" dbus-send --session --print-reply \
        --dest=org.freedesktop.portal.Desktop /org/freedesktop/portal/desktop \
        org.freedesktop.portal.Settings.Read \
        string:org.gnome.desktop.wm.preferences string:button-layout
}

# mutter, a Wayland compositor with Xwayland, with GNOME's settings in a private keyfile
# GSettings reads instead of dconf: modal dialogs attached to their parent, as GNOME Shell has
# them, and the title-bar buttons of $CHROMAKOD_BUTTON_LAYOUT (every button unless it says, so
# that a button a window must not offer would show). At the scale $CHROMAKOD_SCALE names,
# mutter draws at fractions of a pixel with Debian's features. Up to mutter 49 it runs nested
# on Xvfb, where input goes in; mutter 50 runs nested no more, and runs headless on a virtual
# monitor, input going in through its Xwayland (the program there is an X11 client), the scale
# set through mutter's display configuration, as GNOME's display settings do. Either monitor,
# nested window or virtual, has the size asked for times the scale, so that the desktop is as
# large at every scale, and mutter offers the scale exactly: it offers only those that divide
# the monitor into whole logical pixels.
start_mutter() {
    local size=$1 scale=${CHROMAKOD_SCALE:-1}
    local nested=false monitor
    monitor=$(awk -v size="$size" -v scale="$scale" 'BEGIN {
        split(size, side, "x"); printf "%dx%d", side[1] * scale, side[2] * scale }')
    if mutter --help 2>&1 | grep -q -e '--nested'; then
        nested=true
        start_xvfb "$monitor"
        export CHROMAKOD_INPUT_DISPLAY=$DISPLAY
    fi
    private_session
    mkdir -p "$XDG_CONFIG_HOME/glib-2.0/settings"
    cat >"$XDG_CONFIG_HOME/glib-2.0/settings/keyfile" <<SETTINGS
[org/gnome/mutter]
attach-modal-dialogs=true
experimental-features=['scale-monitor-framebuffer', 'xwayland-native-scaling']
[org/gnome/desktop/wm/preferences]
button-layout='${CHROMAKOD_BUTTON_LAYOUT:-appmenu:minimize,maximize,close}'
SETTINGS
    export GSETTINGS_BACKEND=keyfile MUTTER_DEBUG_DUMMY_MODE_SPECS=$monitor
    export MUTTER_DEBUG_DUMMY_MONITOR_SCALES=$scale XDG_CURRENT_DESKTOP=GNOME
    start_session_bus
    if $nested; then
        mutter --nested --wayland --wayland-display="$WAYLAND_DISPLAY" --sm-disable \
            >"$work/mutter.log" 2>&1 &
    else
        unset DISPLAY
        # mutter 50's Xwayland passes the input it is sent (XTest) on to the remote-desktop
        # portal, which holds it back until a person allows remote control; with no such
        # portal, Xwayland delivers it to its clients itself.
        mkdir -p "$XDG_CONFIG_HOME/xdg-desktop-portal"
        printf '[preferred]\ndefault=gnome;gtk;\norg.freedesktop.impl.portal.RemoteDesktop=none\n' \
            >"$XDG_CONFIG_HOME/xdg-desktop-portal/gnome-portals.conf"
        mutter --wayland --headless --virtual-monitor "$monitor" \
            --wayland-display="$WAYLAND_DISPLAY" >"$work/mutter.log" 2>&1 &
    fi
    started+=($!)
    await "mutter" test -S "$XDG_RUNTIME_DIR/$WAYLAND_DISPLAY"
    await "mutter's Xwayland" xwayland_display_named
    export DISPLAY
    DISPLAY=$(xwayland_display_named | grep -o ':[0-9]*$')
    XAUTHORITY=$(ls "$XDG_RUNTIME_DIR"/.mutter-Xwaylandauth.*)
    export XAUTHORITY
    await "mutter's Xwayland" manager_running
    if ! $nested && [[ $scale != 1 ]]; then
        gdctl set --logical-monitor --primary --monitor Meta-0 --scale "$scale" ||
            { echo "run-on-desktop: mutter refused the scale $scale" >&2 && return 1; }
    fi
    start_settings_portal
}

# mutter holds a box over its window natively from 47 on (xdg_wm_dialog_v1), where the Qt the
# tests were built with ($CHROMAKOD_QT_VERSION) marks its boxes so, from 6.8 on.
mutter_holds_dialogs() {
    local mutter
    mutter=$(mutter --version | grep -o '[0-9][0-9]*\.[0-9]*' | head -n 1)
    [[ ${mutter%%.*} -ge 47 ]] &&
        printf '6.8\n%s\n' "${CHROMAKOD_QT_VERSION:-0}" | sort -C -V
}

# The scale of KWin's one output, set as Plasma's display settings set it: from KWin 6 on, KWin
# keeps each output's settings in kwinoutputconfig.json, its nested output named X11-0; KWin
# 5.27 keeps none (KScreen applied them over the output-management protocol) and takes the
# scale of its nested output from the command line, with the output's size in logical pixels.
# Sets the size and scale arguments KWin needs in the array $3.
kwin_scale() {
    local scale=$1 size=$2
    local -n arguments=$3
    arguments=(--width "${size%x*}" --height "${size#*x}")
    [[ $scale != 1 ]] || return 0
    if "$work/kwin_wayland" --version | grep -q ' 5\.'; then
        arguments=(--width 1280 --height 1024 --scale "$scale")
        return 0
    fi
    cat >"$XDG_CONFIG_HOME/kwinoutputconfig.json" <<CONFIG
[
    {"name": "outputs", "data": [{"connectorName": "X11-0", "scale": $scale}]},
    {"name": "setups", "data": [{"lidClosed": false, "outputs": [
        {"enabled": true, "outputIndex": 0, "position": {"x": 0, "y": 0}, "priority": 0}]}]}
]
CONFIG
}

# KWin nested on Xvfb with Xwayland, and Breeze's title bars where kwin-style-breeze is
# installed. The program carries a file capability that a sandbox may refuse to honour; a
# copy has none. KWin tells the programs it starts its Xwayland display: one of them writes it
# down.
start_kwin_wayland() {
    local scale=${CHROMAKOD_SCALE:-1} size output
    size=$(awk -v scale="$scale" 'BEGIN { printf "%dx%d", 1280 * scale, 1024 * scale }')
    start_xvfb "$size"
    export CHROMAKOD_INPUT_DISPLAY=$DISPLAY
    private_session
    cp "$(command -v kwin_wayland)" "$work/kwin_wayland"
    kwin_scale "$scale" "$size" output
    cat >"$work/report-display" <<'REPORT'
#!/bin/sh
printf '%s\n%s\n' "$DISPLAY" "$XAUTHORITY" >"$0.tmp" && mv "$0.tmp" "$0.txt"
REPORT
    chmod +x "$work/report-display"
    start_session_bus
    "$work/kwin_wayland" --x11-display "$DISPLAY" --socket "$WAYLAND_DISPLAY" \
        "${output[@]}" --no-lockscreen --no-global-shortcuts --no-kactivities \
        --xwayland "$work/report-display" >"$work/kwin.log" 2>&1 &
    started+=($!)
    await "KWin's Xwayland" test -s "$work/report-display.txt"
    DISPLAY=$(sed -n 1p "$work/report-display.txt")
    XAUTHORITY=$(sed -n 2p "$work/report-display.txt")
    export DISPLAY XAUTHORITY
    [[ -n $XAUTHORITY ]] || unset XAUTHORITY
}

# KWin as the X11 window manager of a bare Xvfb display, in a session of its own (KWin keeps
# its settings in the configuration folder and asks the session bus for its shortcut daemon).
start_kwin_x11() {
    start_xvfb 1280x1024
    private_session
    unset WAYLAND_DISPLAY
    export XDG_SESSION_TYPE=x11
    start_session_bus
    kwin_x11 --replace >"$work/kwin.log" 2>&1 &
    started+=($!)
    await "kwin_x11" manager_running
}

# Ends the run with the program's status, passing on the compositor's log if it failed.
exit_reporting() {
    local log=$1 status=$2
    if [[ $status -ne 0 ]]; then
        echo "run-on-desktop: the compositor's log:" >&2
        cat "$log" >&2
    fi
    exit "$status"
}

# Runs the program, and passes on the compositor's log when it fails.
run_reporting() {
    local log=$1
    shift
    status=0
    "$@" || status=$?
    exit_reporting "$log" "$status"
}

# Runs a Wayland client, and passes on the compositor's log when it fails. libwayland logs
# every request and event on standard error; the test reads the log for what only the protocol
# shows, and everything else is passed on. Its lines start with a timestamp in brackets:
# milliseconds since an arbitrary start up to libwayland 1.23, the time of day in 1.26.
run_logging_protocol() {
    local log=$1
    shift
    export CHROMAKOD_WAYLAND_LOG="$work/wayland.log"
    status=0
    WAYLAND_DEBUG=client "$@" 2>"$CHROMAKOD_WAYLAND_LOG" || status=$?
    # A protocol line starts with a time in brackets (seconds, or from libwayland 1.26 the wall
    # clock) and names an object as interface@id (1.21) or interface#id (1.23 on).
    grep -avE '^\[[^]]*\] .*[@#][0-9]+\.' "$CHROMAKOD_WAYLAND_LOG" >&2 || true
    exit_reporting "$log" "$status"
}

case $desktop in
openbox)
    start_openbox
    "$@"
    ;;
weston)
    start_weston
    run_logging_protocol "$work/weston.log" "$@"
    ;;
mutter-wayland)
    start_mutter 1280x1024
    # A platform the user names wins over the program's choice.
    if [[ -n ${CHROMAKOD_USER_PLATFORM:-} ]]; then
        export QT_QPA_PLATFORM=$CHROMAKOD_USER_PLATFORM
        export CHROMAKOD_EXPECTED_PLATFORM=$CHROMAKOD_USER_PLATFORM
    elif mutter_holds_dialogs; then
        export CHROMAKOD_EXPECTED_PLATFORM=wayland
        run_logging_protocol "$work/mutter.log" "$@"
    else
        export CHROMAKOD_EXPECTED_PLATFORM=xcb
    fi
    run_reporting "$work/mutter.log" "$@"
    ;;
mutter-xwayland)
    start_mutter 1920x1080
    export QT_QPA_PLATFORM=xcb CHROMAKOD_EXPECTED_PLATFORM=xcb
    run_reporting "$work/mutter.log" "$@"
    ;;
kwin-wayland)
    start_kwin_wayland
    export CHROMAKOD_TITLE_BARS=breeze
    export CHROMAKOD_EXPECTED_PLATFORM=wayland
    run_logging_protocol "$work/kwin.log" "$@"
    ;;
kwin-xwayland)
    start_kwin_wayland
    # KWin's X11 window manager is up a moment after its Xwayland.
    await "KWin's X11 window manager" manager_running
    export QT_QPA_PLATFORM=xcb CHROMAKOD_EXPECTED_PLATFORM=xcb CHROMAKOD_TITLE_BARS=breeze
    run_reporting "$work/kwin.log" "$@"
    ;;
kwin-x11)
    start_kwin_x11
    export QT_QPA_PLATFORM=xcb CHROMAKOD_EXPECTED_PLATFORM=xcb CHROMAKOD_TITLE_BARS=breeze
    run_reporting "$work/kwin.log" "$@"
    ;;
*)
    echo "usage: run-on-desktop.sh openbox|weston|mutter-wayland|mutter-xwayland|kwin-wayland" \
        "|kwin-xwayland|kwin-x11 PROGRAM..." >&2
    exit 2
    ;;
esac
