#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Chromakod developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The installer's welcome and finish pictures are wood to their corners: no corner is lighter
# than the middle of the picture's edges (the board's rim once left pale pink corners there).
#   clean-corners.sh PICTURE...
set -euo pipefail
lightest() {
    convert "$1" -gravity "$2" -crop 6x6+0+0 +repage -colorspace gray \
        -format '%[fx:int(255*maxima)]' info:
}
status=0
for picture in "$@"; do
    edge=0
    for side in North South East West; do
        light=$(lightest "$picture" "$side")
        ((light > edge)) && edge=$light
    done
    for corner in NorthWest NorthEast SouthWest SouthEast; do
        light=$(lightest "$picture" "$corner")
        if ((light > edge + 10)); then
            echo "$(basename "$picture"): the $corner corner is light ($light, the edges $edge)"
            status=1
        fi
    done
done
exit $status
