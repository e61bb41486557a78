#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Chromakod developers
# SPDX-License-Identifier: GPL-3.0-or-later

# A message box as Windows 10 and 11 paint one, at a display scale: in a new prefix at LOGPIXELS
# dots per inch with Windows 10's system colours (the dialog colour 240 240 240; a new prefix
# has 245 245 245, the colour of the strip wine's theme paints, which would hide whose colour a
# strip is), on a screen of its own of SCREEN pixels (at 200 % the game fits itself to a smaller
# one by lowering its scale), Enter on the untouched board brings up "Выберите разные цвета!",
# and the box as the screen shows it has its text area in the system's window colour, directly
# over a button strip in the system's dialog colour, and the text between even margins
# (box_look.py). The box is left in SCREENSHOT.png for a person to look at.
#   box.sh SESSION_DIR PROGRAM.exe LOGPIXELS SCREEN SCREENSHOT.png
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
session=$1
program=$2
dpi=$3
screen=$4
screenshot=$5
dialog_colour="240 240 240"
window_colour="255 255 255"
# shellcheck source=/dev/null
source "$session/env"

# shellcheck source=own-prefix.sh
source "$here/own-prefix.sh"
wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$dpi" /f >/dev/null
wine reg add 'HKCU\Control Panel\Colors' /v ButtonFace /d "$dialog_colour" /f >/dev/null
wine reg add 'HKCU\Control Panel\Colors' /v Window /d "$window_colour" /f >/dev/null
# The next server registers the displays anew, at this DPI and on the screen below (scale.sh).
wineserver --kill

# The game goes with its prefix's server before its screen does.
end_all() {
    wineserver --kill 2>/dev/null || true
    "$here/session.sh" stop "$work/screen"
    remove_own_prefix
}
trap end_all EXIT
DISPLAY=$("$here/session.sh" display "$work/screen" "$screen")
export DISPLAY

wine "$program" </dev/null >"$work/game.log" 2>&1 &
main=$(window_titled '^Хромакод$') || fail "no window titled Хромакод: $(cat "$work/game.log")"
# The main window's client area alone is 554 pixels wide at 100 %.
width=$(xwininfo -id "$main" | sed -n 's/^ *Width: //p')
((width * 96 >= 554 * dpi)) || fail "the window is $width pixels wide: not drawn at $dpi dpi"

xdotool windowfocus --sync "$main"
xdotool key --window "$main" Return
box=
for _ in $(seq 300); do
    box=$(xdotool search --onlyvisible --name '^Хромакод$' 2>/dev/null | grep -vx "$main" |
        head -n 1) || true
    [[ -n $box ]] && break
    sleep 0.1
done
[[ -n $box ]] || fail "Enter on the board brought up no box"

mkdir -p "$(dirname "$screenshot")"
settled_grab "$box" "$screenshot"
"$here/box_look.py" "$screenshot" "$dialog_colour" "$window_colour" "$dpi" ||
    fail "the box at $dpi dpi is not painted as a Windows box: $screenshot"
