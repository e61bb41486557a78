#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Chromakod developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The Start menu entries work on a Windows in another language than Russian: installed in a new
# prefix with an English locale, the game's shortcut starts the game and the uninstaller's
# shortcut starts the uninstaller (installer.sh runs it to the end).
#   shortcut.sh SESSION_DIR INSTALLER.exe
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
session=$1
installer=$2
# shellcheck source=/dev/null
source "$session/env"
unset WINEPATH LANGUAGE LC_CTYPE LC_MESSAGES
export LC_ALL=C.UTF-8 LANG=C.UTF-8

# shellcheck source=own-prefix.sh
source "$here/own-prefix.sh"

wine "$installer" /S
programs_dir='C:\users\'"${USER:-$(id -un)}"'\AppData\Roaming\Microsoft\Windows\Start Menu\Programs\Хромакод'
install_dir=$WINEPREFIX/drive_c/users/${USER:-$(id -un)}/AppData/Local/Programs/Chromakod
[[ -f $install_dir/chromakod.exe ]] || fail "not installed in $install_dir"

# As the Start menu does: the shell opens the shortcut.
wine start "$programs_dir\\Хромакод.lnk" </dev/null >"$work/game.log" 2>&1
game=$(window_titled "^Хромакод\$") || fail "the shortcut did not start the game: $(cat "$work/game.log")"
echo "the game's shortcut opened window $game"
xdotool windowclose "$game"

wine start "$programs_dir\\Удалить Хромакод.lnk" </dev/null >"$work/uninstall.log" 2>&1
uninstaller=$(window_titled "^Удаление игры «Хромакод»") ||
    fail "the uninstaller's shortcut did not start it: $(cat "$work/uninstall.log")"
echo "the uninstaller's shortcut opened window $uninstaller"
