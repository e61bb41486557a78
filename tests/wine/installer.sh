#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Chromakod developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The installer, run silently as a user would run it: it asks for no administrator rights,
# puts the game under the user's own programs folder with its Start menu entry and an
# uninstaller, registers that uninstaller for the user, and the uninstaller takes it all away.
#   installer.sh SESSION_DIR INSTALLER.exe
set -euo pipefail
session=$1
installer=$2
# shellcheck source=/dev/null
source "$session/env"

fail() {
    echo "$*" >&2
    exit 1
}

grep -q 'level="asInvoker"' "$installer" || fail "the installer asks for administrator rights"

user_dir=$WINEPREFIX/drive_c/users/${USER:-$(id -un)}
install_dir="$user_dir/AppData/Local/Programs/Хромакод"
shortcut="$user_dir/AppData/Roaming/Microsoft/Windows/Start Menu/Programs/Хромакод/Хромакод.lnk"
uninstall_key='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\chromakod'

wine "$installer" /S
for file in chromakod.exe Uninstall.exe platforms/qwindows.dll licenses/GPL-3.0.txt; do
    [[ -f $install_dir/$file ]] || fail "not installed: $install_dir/$file"
done
[[ -f $shortcut ]] || fail "no Start menu entry: $shortcut"
wine reg query "$uninstall_key" /v UninstallString | grep -q 'Uninstall.exe' ||
    fail "the uninstaller is not registered for the user"

# The uninstaller copies itself away and runs from there, so it is waited for.
wine "$install_dir/Uninstall.exe" /S
for _ in $(seq 300); do
    if [[ ! -e $install_dir/chromakod.exe && ! -e $shortcut ]]; then
        echo "installed in $install_dir and removed again"
        exit 0
    fi
    sleep 0.1
done
fail "the uninstaller left $install_dir/chromakod.exe or $shortcut behind"
