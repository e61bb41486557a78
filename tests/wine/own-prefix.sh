# SPDX-FileCopyrightText: 2026 The Chromakod developers
# SPDX-License-Identifier: GPL-3.0-or-later
# shellcheck shell=bash

# Sourced by a test that needs a wine prefix of its own, after the session's env: makes a new
# prefix in a scratch folder ($work), which goes at exit with the prefix's wine server.
fail() {
    echo "$*" >&2
    exit 1
}

work=$(mktemp -d)
remove_own_prefix() {
    WINEPREFIX=$work/prefix wineserver --kill 2>/dev/null || true
    rm -rf "$work"
}
trap remove_own_prefix EXIT
"$(dirname "${BASH_SOURCE[0]}")/session.sh" prefix "$work/prefix"
export WINEPREFIX=$work/prefix

# Waits up to a minute for a visible window whose title matches the pattern $1; prints its id.
window_titled() {
    local window
    for _ in $(seq 600); do
        window=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1) || true
        if [[ -n $window ]]; then
            echo "$window"
            return
        fi
        sleep 0.1
    done
    return 1
}

# Grabs window $1 as the screen shows it into $2, once two grabs in a row agree: it is drawn.
settled_grab() {
    local previous=$work/previous.png current=$work/current.png
    import -window "$1" "$previous"
    for _ in $(seq 100); do
        sleep 0.1
        import -window "$1" "$current"
        if cmp -s <(convert "$previous" rgb:-) <(convert "$current" rgb:-); then
            cp "$current" "$2"
            return
        fi
        mv "$current" "$previous"
    done
    fail "window $1 kept changing"
}
