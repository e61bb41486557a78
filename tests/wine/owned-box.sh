#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Chromakod developers
# SPDX-License-Identifier: GPL-3.0-or-later

# A message box belongs to the main window: Enter on a new game's board (four cells of one
# colour) brings up "Выберите разные цвета!", and wine tells the X side that the box is owned
# by the main window (WM_TRANSIENT_FOR), which keeps it above the main window and off task bars.
#   owned-box.sh SESSION_DIR PROGRAM.exe
set -euo pipefail
session=$1
program=$2
# shellcheck source=/dev/null
source "$session/env"

fail() {
    echo "$*" >&2
    exit 1
}

log=$(mktemp)
wine "$program" </dev/null >"$log" 2>&1 &
game=$!
end_game() {
    kill "$game" 2>/dev/null || true
    wait "$game" 2>/dev/null || true
    rm -f "$log"
}
trap end_game EXIT

# Waits up to a minute for the visible windows titled "Хромакод" to number $1; prints their ids.
windows_titled_game() {
    local ids
    for _ in $(seq 600); do
        ids=$(xdotool search --onlyvisible --name '^Хромакод$' 2>/dev/null) || true
        if [[ $(wc -w <<<"$ids") -eq $1 ]]; then
            echo "$ids"
            return
        fi
        sleep 0.1
    done
    return 1
}

main=$(windows_titled_game 1) || fail "no main window: $(cat "$log")"
xdotool windowfocus --sync "$main"
xdotool key --window "$main" Return
windows=$(windows_titled_game 2) || fail "Enter on the board brought up no box"
box=$(grep -vx "$main" <<<"$windows")
owner=$(xprop -id "$box" WM_TRANSIENT_FOR)
expected=$(printf '0x%x' "$main")
[[ $owner == *"window id # $expected" ]] || fail "the box is not owned by the main window: $owner"
echo "box $box is owned by the main window $expected"
