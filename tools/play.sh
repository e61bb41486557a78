#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Chromakod developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Installs what is missing, builds the game and starts it.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
mapfile -t build_packages < <(grep -v '^#' "$root/tools/packages-build.txt")
mapfile -t test_packages < <(grep -v '^#' "$root/tools/packages-test.txt")
"$root/tools/install-deps.sh" "${build_packages[@]}" "${test_packages[@]}"
"$root/tools/build.sh"
exec "$root/build/src/app/chromakod"
