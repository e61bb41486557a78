#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Chromakod developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Installs what building and running the game needs and is missing, builds the game alone (no
# tests, benchmarks or developer tools) in build-play/, and starts it (not with --build-only).
# Run again, it installs and rebuilds nothing.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
mapfile -t packages < <(grep -v '^#' "$root/tools/packages-build.txt")
# In a Wayland session the game runs as a Wayland client, which takes Qt's Wayland plugin.
if [[ -n ${WAYLAND_DISPLAY:-} ]]; then
    packages+=(qt6-wayland)
fi
"$root/tools/install-deps.sh" "${packages[@]}"
# CHROMAKOD_PLAY_BUILD_DIR lets a check of this build share its folder with the test build,
# which then compiles only what the tests add (the game's flags don't depend on BUILD_TESTING).
build=${CHROMAKOD_PLAY_BUILD_DIR:-$root/build-play}
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF \
    -DCHROMAKOD_WERROR=ON >/dev/null
cmake --build "$build" --parallel
[[ ${1:-} == --build-only ]] && exit 0
exec "$build/src/app/chromakod"
