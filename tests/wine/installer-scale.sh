#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Chromakod developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The installer at a Windows display scale. It tells Windows it is DPI-aware, so that Windows
# draws it at the screen's scale instead of stretching its 100 % picture (wine draws every
# program so, which is why the manifest is read). In a new prefix whose screen has LOGPIXELS
# dots per inch, it is drawn at that scale; its welcome page, with the picture made for that
# scale, and its licence page, with the header's, are left in SCREENSHOT-welcome.png and
# SCREENSHOT-licence.png for a person to look at.
#   installer-scale.sh SESSION_DIR INSTALLER.exe LOGPIXELS SCREENSHOT
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
session=$1
installer=$2
dpi=$3
screenshot=$4
# shellcheck source=/dev/null
source "$session/env"

grep -Eq '<dpiAware[^>]*>true</dpiAware>' "$installer" ||
    { echo "the installer does not say it is DPI-aware" >&2; exit 1; }

# shellcheck source=own-prefix.sh
source "$here/own-prefix.sh"
wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$dpi" /f >/dev/null
# A new server, which takes the display's DPI from the setting (as scale.sh explains).
wineserver --kill

wine "$installer" </dev/null >"$work/installer.log" 2>&1 &
window=$(window_titled '^Установка игры «Хромакод»$') ||
    fail "no installer window: $(cat "$work/installer.log")"

# NSIS's window is more than 500 pixels wide at 100 %.
mkdir -p "$(dirname "$screenshot")"
settled_grab "$window" "$screenshot-welcome.png"
width=$(identify -format %w "$screenshot-welcome.png")
((width * 96 >= 500 * dpi)) || fail "the installer is $width pixels wide: not drawn at $dpi dpi"
xdotool key --window "$window" Return
for _ in $(seq 100); do
    settled_grab "$window" "$screenshot-licence.png"
    cmp -s <(convert "$screenshot-welcome.png" rgb:-) <(convert "$screenshot-licence.png" rgb:-) ||
        break
done
xdotool windowclose "$window"
echo "the installer is drawn at $dpi dpi, $width pixels wide: $screenshot-*.png"
