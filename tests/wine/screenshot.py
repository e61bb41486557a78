# SPDX-FileCopyrightText: 2026 The Chromakod developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""A screenshot's pixels, read through ImageMagick. The scripts that import this set
sys.dont_write_bytecode first: the source tree stays as the checkout has it (the licence check
reads every file there, and a stray __pycache__ has no licence)."""

import subprocess


class Screenshot:
    def __init__(self, path):
        self.width, self.height = map(int, subprocess.check_output(
            ["identify", "-format", "%w %h", path]).split())
        self._pixels = subprocess.check_output(["convert", path, "-depth", "8", "rgb:-"])

    def colour(self, x, y):
        """The pixel's red, green and blue, 0 to 255."""
        at = (y * self.width + x) * 3
        return tuple(self._pixels[at:at + 3])
