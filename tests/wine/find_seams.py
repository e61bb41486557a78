#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Chromakod developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""Finds seams in a screenshot: rows of at least MIN_RUN white pixels, one pixel high, with
colour right above and below them, as a picture drawn a pixel short of its place leaves the
white background showing through. Prints each seam and exits 1 if there is any.
    find_seams.py SCREENSHOT.png"""

import sys

sys.dont_write_bytecode = True
from screenshot import Screenshot  # noqa: E402

MIN_RUN = 12
WHITE = 240  # every channel at least this
COLOURED = 160  # some channel below this


def main():
    shot = Screenshot(sys.argv[1])
    width, height = shot.width, shot.height

    def darkest(x, y):
        return min(shot.colour(x, y))

    seams = []
    for y in range(1, height - 1):
        run = 0
        for x in range(width + 1):
            if (x < width and darkest(x, y) >= WHITE and darkest(x, y - 1) < COLOURED
                    and darkest(x, y + 1) < COLOURED):
                run += 1
                continue
            if run >= MIN_RUN:
                seams.append((x - run, y, run))
            run = 0
    for left, y, run in seams:
        print(f"seam: {run} white pixels at row {y} from column {left}")
    return 1 if seams else 0


if __name__ == "__main__":
    sys.exit(main())
