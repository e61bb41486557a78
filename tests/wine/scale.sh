#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Chromakod developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The main window at a Windows display scale: in a new prefix whose screen has LOGPIXELS dots
# per inch (120, 144, 168, 192 for 125 to 200 %), the game starts at that scale and its pictures
# show no seam (find_seams.py), on its first showing and after a minimise and restore. The
# window as the screen shows it is left in SCREENSHOT.png for a person to look at.
#   scale.sh SESSION_DIR PROGRAM.exe LOGPIXELS SCREENSHOT.png
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
session=$1
program=$2
dpi=$3
screenshot=$4
# shellcheck source=/dev/null
source "$session/env"

# shellcheck source=own-prefix.sh
source "$here/own-prefix.sh"
wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$dpi" /f >/dev/null
# As on Windows, a program aware of each monitor's scale is given its monitor's. wine 10 keeps a
# monitor's DPI with the display devices, which its server registered at the new prefix's 96:
# the prefix's server is ended, so the next one registers them anew at the DPI just set.
wineserver --kill

wine "$program" </dev/null >"$work/game.log" 2>&1 &
window=$(window_titled '^Хромакод$') || fail "no window titled Хромакод: $(cat "$work/game.log")"

# The main window's client area alone is 554 pixels wide at 100 %.
mkdir -p "$(dirname "$screenshot")"
settled_grab "$window" "$screenshot"
width=$(identify -format %w "$screenshot")
((width * 96 >= 554 * dpi)) || fail "the window is $width pixels wide: not drawn at $dpi dpi"
"$here/find_seams.py" "$screenshot" || fail "a seam at $dpi dpi on the first showing"

xdotool windowminimize --sync "$window"
xdotool windowmap --sync "$window"
settled_grab "$window" "$work/restored.png"
"$here/find_seams.py" "$work/restored.png" || fail "a seam at $dpi dpi after a restore"
echo "no seam at $dpi dpi, $width pixels wide: $screenshot"
