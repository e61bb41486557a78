#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Chromakod developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The installer, run silently as a user would run it: it asks for no administrator rights,
# puts the game under the user's own programs folder with its Start menu entry and an
# uninstaller, registers that uninstaller for the user with the folder, size and silent command
# that Apps reads, and the uninstaller takes it all away, its registry keys included, and after
# a restart of Windows its own folder in Temp. The installer says what it is in its version
# information. In a prefix of its own, which the restart does not take from other tests.
#   installer.sh SESSION_DIR INSTALLER.exe
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
session=$1
installer=$2
# shellcheck source=/dev/null
source "$session/env"
# shellcheck source=own-prefix.sh
source "$here/own-prefix.sh"

grep -q 'level="asInvoker"' "$installer" || fail "the installer asks for administrator rights"

user_dir=$WINEPREFIX/drive_c/users/${USER:-$(id -un)}
install_dir="$user_dir/AppData/Local/Programs/Chromakod"
menu_dir="$user_dir/AppData/Roaming/Microsoft/Windows/Start Menu/Programs/Хромакод"
shortcut="$menu_dir/Хромакод.lnk"
uninstall_key='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\chromakod'
vendor_key='HKCU\Software\Chromakod developers'

# Version information in UTF-16, as Explorer reads it.
for entry in ProductName=Хромакод ProductVersion=1.0.0 FileDescription="Установка игры Хромакод"; do
    python3 - "$installer" "${entry%%=*}" "${entry#*=}" <<'CHECK' || fail "no $entry in the installer's version information"
import sys
data = open(sys.argv[1], "rb").read()
key, value = (text.encode("utf-16-le") for text in sys.argv[2:4])
at = data.find(key + b"\0\0")
sys.exit(0 if at >= 0 and data.find(value, at, at + 200) >= 0 else 1)
CHECK
done

wine "$installer" /S
for file in chromakod.exe Uninstall.exe README.txt platforms/qwindows.dll \
    styles/qmodernwindowsstyle.dll licenses/GPL-3.0.txt licenses/qt/LGPL-3.0-only.txt; do
    [[ -f $install_dir/$file ]] || fail "not installed: $install_dir/$file"
done
# The installed game's readme, not the portable one's.
readme=$(iconv -f UTF-8 -t UTF-8 "$install_dir/README.txt" | tr -d '\r')
grep -q 'меню «Пуск»' <<<"$readme" || fail "the installed readme does not tell of the Start menu"
grep -q '«Удалить Хромакод»' <<<"$readme" || fail "the installed readme does not tell how to remove the game"
! grep -q 'Распакуйте' <<<"$readme" || fail "the installed readme is the portable game's"
[[ -f $shortcut ]] || fail "no Start menu entry: $shortcut"
[[ -f "$menu_dir/Удалить Хромакод.lnk" ]] || fail "no Start menu entry for the uninstaller"
wine reg query "$uninstall_key" /v UninstallString | grep -q 'Uninstall.exe' ||
    fail "the uninstaller is not registered for the user"
# What Apps reads besides: the folder, a silent uninstall, and the size in KiB, which is that of
# the installed files.
registry_value() {
    wine reg query "$uninstall_key" /v "$1" 2>/dev/null | tr -d '\r' |
        sed -n "s/^ *$1 *REG_[A-Z_]* *//p"
}
windows_install_dir=$(winepath -w "$install_dir" 2>/dev/null | tr -d '\r')
[[ $(registry_value InstallLocation) == "$windows_install_dir" ]] ||
    fail "InstallLocation is '$(registry_value InstallLocation)', not $windows_install_dir"
[[ $(registry_value QuietUninstallString) == "\"$windows_install_dir\\Uninstall.exe\" /S" ]] ||
    fail "QuietUninstallString is '$(registry_value QuietUninstallString)'"
estimated=$(registry_value EstimatedSize)
installed=$(du -sk --apparent-size "$install_dir" | cut -f1)
if [[ -z $estimated ]] || ((estimated < installed * 95 / 100 || estimated > installed * 105 / 100)); then
    fail "EstimatedSize is '$estimated' KiB, the installed files take $installed KiB"
fi
echo "EstimatedSize $estimated KiB, installed $installed KiB"
# Nothing of what the installer does not offer: a PATH entry, a desktop shortcut, a Start menu
# folder's name (MUI keeps it under the vendor key).
for leftover in StartMenu DoNotAddToPath AddToPathAllUsers AddToPathCurrentUser InstallToDesktop; do
    ! wine reg query "$uninstall_key" /v "$leftover" >/dev/null 2>&1 ||
        fail "the uninstall key has $leftover"
done

# The uninstaller copies itself away and runs from there, so it is waited for.
wine "$install_dir/Uninstall.exe" /S
for _ in $(seq 300); do
    if [[ ! -e $install_dir/chromakod.exe && ! -e $menu_dir ]]; then
        if wine reg query "$vendor_key" >/dev/null 2>&1; then
            fail "the uninstaller left $vendor_key behind"
        fi
        # It knows it runs on Windows NT: no path set in a DOS start-up file.
        [[ ! -e $WINEPREFIX/drive_c/autoexec.bat ]] || fail "the uninstaller wrote C:\autoexec.bat"
        # It ran from a copy in a folder of its own in Temp, which Windows removes on restart.
        wineboot --restart </dev/null >/dev/null 2>&1
        left=$(find "$user_dir/Temp" "$user_dir/AppData/Local/Temp" -maxdepth 1 -name '~nsu*.tmp' \
            2>/dev/null) || true
        [[ -z $left ]] || fail "the uninstaller left in Temp after a restart: $left"
        # Every file and folder it installed, by its list.
        if [[ -e $install_dir ]]; then
            fail "the uninstaller left: $(find "$install_dir" | head -n 20)"
        fi
        echo "installed in $install_dir and removed again"
        exit 0
    fi
    sleep 0.1
done
fail "the uninstaller left $install_dir/chromakod.exe or $menu_dir behind"
