#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Chromakod developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""Reads a message box from a screenshot of its window as wine draws it and checks that it is
painted as a Windows 10 and 11 box: the text area in the system's window colour, then directly
below it, with no line between, the button strip in the system's dialog colour across the whole
box; and the text's ink as far from the box's left edge as from its right one, within two pixels
at 100 % (a glyph's side bearings). Prints what it read; exits 1 on a fault.
    box_look.py SCREENSHOT.png "R G B" (dialog colour) "R G B" (window colour) LOGPIXELS

Wine draws the frame of a box with an innermost line in the dialog colour on its left and
right, and the title bar above: the box's own area lies between those lines, below the title
bar, and its text rows are the rows where that area starts and ends in the window colour."""

import sys

sys.dont_write_bytecode = True
from screenshot import Screenshot  # noqa: E402

INK = 96  # a text pixel is this much darker than the text area's colour, at least


def main():
    path, dialog, window, dpi = sys.argv[1:5]
    dialog = tuple(map(int, dialog.split()))
    window = tuple(map(int, window.split()))
    scale = int(dpi) / 96
    shot = Screenshot(path)
    width, height, colour = shot.width, shot.height, shot.colour

    faults = []
    text_rows = []
    left = right = None
    for y in range(height):
        row = [colour(x, y) for x in range(width)]
        if dialog not in row:
            continue
        first = row.index(dialog)
        last = width - 1 - row[::-1].index(dialog)
        if last - first > 2 and row[first + 1] == window and row[last - 1] == window:
            text_rows.append(y)
            left, right = first + 1, last - 1
    if not text_rows:
        print(f"no text area in the window colour {window} between the frame's sides")
        return 1
    top, bottom = text_rows[0], text_rows[-1]
    if text_rows != list(range(top, bottom + 1)):
        faults.append(f"the text area is broken across rows {top} to {bottom}")

    ink = [x for x in range(left, right + 1)
           if any(sum(window) - sum(colour(x, y)) > 3 * INK for y in text_rows)]
    if not ink:
        faults.append("no text in the text area")
    else:
        left_margin, right_margin = ink[0] - left, right - ink[-1]
        print(f"text area {right - left + 1} pixels wide, rows {top} to {bottom}; "
              f"text margins {left_margin} and {right_margin} pixels")
        if abs(left_margin - right_margin) > 2 * scale:
            faults.append(f"uneven text margins: {left_margin} pixels left, "
                          f"{right_margin} right")

    # The strip starts on the row right below the text area, in the dialog colour from edge to
    # edge, and runs down at the box's left margin at least as far as a button is high (23
    # pixels at 100 %).
    strip = bottom + 1
    below = {colour(x, strip) for x in range(left, right + 1)} if strip < height else set()
    if below != {dialog}:
        faults.append(f"the row below the text area has {sorted(below)}, not the strip's "
                      f"{dialog} alone: a line between them, or a strip in another colour")
    run = 0
    while strip + run < height and colour(left + 1, strip + run) == dialog:
        run += 1
    print(f"button strip {run} pixels high at the left margin")
    if run < 23 * scale:
        faults.append(f"the strip in {dialog} is {run} pixels high at the left edge")

    for fault in faults:
        print(fault)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
