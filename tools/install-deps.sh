#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Chromakod developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Installs the Debian packages named on the command line that are not installed yet.
# Runs apt-get update once, and only when something is missing, so a machine that has
# everything installs nothing.
set -euo pipefail

# The build takes only Wine's Tahoma from fonts-wine: a copy in the folder TAHOMA_DIR names, or
# where the package puts it, stands in for the package.
tahoma_in_place() {
    local folder
    for folder in ${TAHOMA_DIR:-} /usr/share/wine/fonts; do
        [[ -f $folder/tahoma.ttf && -f $folder/tahomabd.ttf ]] && return 0
    done
    return 1
}

missing=()
for package in "$@"; do
    # Blank lines of the package lists arrive as empty names.
    [[ -n $package ]] || continue
    [[ $package == fonts-wine ]] && tahoma_in_place && continue
    status=$(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null || true)
    if [[ "$status" != "installed" ]]; then
        missing+=("$package")
    fi
done

if [[ ${#missing[@]} -eq 0 ]]; then
    exit 0
fi

if [[ $(id -u) -eq 0 ]]; then
    as_root=()
else
    as_root=(sudo)
fi

echo "Installing: ${missing[*]}"
"${as_root[@]}" apt-get update -q
# fonts-wine comes with wine, which some releases (Debian testing) leave out.
if [[ " ${missing[*]} " == *" fonts-wine "* &&
    $(apt-cache policy fonts-wine) != *"Candidate: "[0-9]* ]]; then
    echo "fonts-wine is not in this system's archive: install it from Debian unstable, or run" \
        "again with TAHOMA_DIR set to a folder holding Wine's tahoma.ttf and tahomabd.ttf" >&2
    exit 1
fi
DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
