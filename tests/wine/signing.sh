#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Chromakod developers
# SPDX-License-Identifier: GPL-3.0-or-later

# With a certificate given in the environment, cpack signs the installer, the uninstaller it
# writes and the program: a throw-away certificate made here, and osslsigncode finds each
# signature good against it, and not against another certificate. The installer is installed
# silently in a prefix of its own to reach the uninstaller and the program as installed.
#   signing.sh SESSION_DIR BUILD_DIR
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
session=$1
build=$2
# shellcheck source=/dev/null
source "$session/env"
# shellcheck source=own-prefix.sh
source "$here/own-prefix.sh"

certificate() {
    openssl req -x509 -newkey rsa:2048 -nodes -days 2 -subj "/CN=$1" \
        -addext extendedKeyUsage=codeSigning -addext keyUsage=digitalSignature \
        -keyout "$work/$2.key" -out "$work/$2.pem" 2>/dev/null || fail "openssl made no certificate"
}
certificate "Chromakod test signer" signer
certificate "Someone else" other

CHROMAKOD_SIGNING_CERTIFICATE=$work/signer.pem CHROMAKOD_SIGNING_KEY=$work/signer.key \
    cpack -G NSIS --config "$build/CPackConfig.cmake" -B "$work/package" >"$work/cpack.log" ||
    { tail -n 30 "$work/cpack.log"; fail "cpack could not make a signed installer"; }
installer=$(echo "$work"/package/*.exe)

verified() {
    osslsigncode verify -CAfile "$work/$2.pem" -in "$1" >"$work/verify.log" 2>&1
}
wine "$installer" /S
install_dir=$WINEPREFIX/drive_c/users/${USER:-$(id -un)}/AppData/Local/Programs/Chromakod
for program in "$installer" "$install_dir/Uninstall.exe" "$install_dir/chromakod.exe"; do
    [[ -f $program ]] || fail "not there: $program"
    verified "$program" signer || { cat "$work/verify.log"; fail "no good signature on $program"; }
    ! verified "$program" other || fail "$program verified against a certificate that did not sign it"
    echo "signed: $(basename "$program")"
done
