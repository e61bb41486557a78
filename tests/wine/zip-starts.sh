#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Chromakod developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The portable package holds everything the game needs: unpacked into an empty folder and
# started in a new wine prefix, with no DLL folder on wine's path, it shows its main window.
#   zip-starts.sh SESSION_DIR PACKAGE.zip
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
session=$1
package=$2
# shellcheck source=/dev/null
source "$session/env"
unset WINEPATH

work=$(mktemp -d)
game_pid=
cleanup() {
    WINEPREFIX=$work/prefix wineserver --kill 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

mkdir "$work/unpacked"
(cd "$work/unpacked" && cmake -E tar xf "$package")
program=$(find "$work/unpacked" -name chromakod.exe)
"$here/session.sh" prefix "$work/prefix"
export WINEPREFIX=$work/prefix

wine "$program" </dev/null >"$work/game.log" 2>&1 &
game_pid=$!

# The first start in a prefix takes a few seconds; a missing DLL ends the program at once.
title="Хромакод"
for _ in $(seq 600); do
    if window=$(xdotool search --onlyvisible --name "^${title}\$" 2>/dev/null | head -n 1) &&
        [[ -n $window ]]; then
        name=$(xprop -id "$window" _NET_WM_NAME)
        echo "main window $window: $name"
        [[ $name == "_NET_WM_NAME(UTF8_STRING) = \"$title\"" ]]
        exit
    fi
    if ! kill -0 "$game_pid" 2>/dev/null; then
        echo "the game ended without showing its window:" >&2
        cat "$work/game.log" >&2
        exit 1
    fi
    sleep 0.1
done
echo "no window titled $title within a minute" >&2
cat "$work/game.log" >&2
exit 1
