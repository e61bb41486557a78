# SPDX-FileCopyrightText: 2026 The Chromakod developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Adapts a TrueType font to the metrics the windows' layouts were measured with.

Usage: adapt_font.py INPUT OUTPUT ADAPTATION...

Each ADAPTATION names one change below; the build lists them per face (and may list others
for another target's font engine). The output is reproducible: the font's own timestamps and
bounding boxes are kept, so the same input always gives the same bytes.
"""

import sys

from fontTools.ttLib import TTFont

USE_TYPO_METRICS = 1 << 7
FS_SELECTION_BOLD = 1 << 5
MAC_STYLE_BOLD = 1 << 0
SEMI_BOLD_WEIGHT = 600


def windows_line_metrics(font):
    """The layouts use Tahoma's Windows line metrics (a 13-pixel font is 16 pixels high);
    this copy asks for its shorter typographic metrics instead."""
    font["OS/2"].fsSelection &= ~USE_TYPO_METRICS


def outlines_only(font):
    """The copy carries bitmap strikes for small sizes, whose metrics are shorter still; the
    layouts were measured with outline glyphs at every size."""
    for tag in ("EBLC", "EBDT", "EBSC"):
        if tag in font:
            del font[tag]


def semi_bold(font):
    """This bold face has bold letter widths but regular outlines. Marked semi-bold, it still
    answers requests for bold, and the font engine thickens its outlines: bold text looks
    bold and keeps the widths the layouts expect."""
    font["OS/2"].usWeightClass = SEMI_BOLD_WEIGHT
    font["OS/2"].fsSelection &= ~FS_SELECTION_BOLD
    font["head"].macStyle &= ~MAC_STYLE_BOLD


OWN_FAMILY = "Chromakod Tahoma"
FAMILY, SUBFAMILY, UNIQUE_ID, FULL_NAME, POSTSCRIPT_NAME, TYPOGRAPHIC_FAMILY = 1, 2, 3, 4, 6, 16


def own_family(font):
    """Under a family name of its own the copy can't lose to a Tahoma the system has (Windows'
    own, or wine's with its typographic metrics and regular-looking bold): the program draws
    with this copy wherever it runs."""
    names = font["name"]
    for record in list(names.names):
        if record.nameID not in (FAMILY, UNIQUE_ID, FULL_NAME, POSTSCRIPT_NAME,
                                 TYPOGRAPHIC_FAMILY):
            continue
        where = (record.platformID, record.platEncID, record.langID)
        style = names.getName(SUBFAMILY, *where)
        style = str(style) if style is not None else "Regular"
        styled = "" if style == "Regular" else " " + style
        text = {
            FAMILY: OWN_FAMILY,
            TYPOGRAPHIC_FAMILY: OWN_FAMILY,
            UNIQUE_ID: OWN_FAMILY + " " + style,
            FULL_NAME: OWN_FAMILY + styled,
            POSTSCRIPT_NAME: OWN_FAMILY.replace(" ", "") + styled.replace(" ", "-"),
        }[record.nameID]
        names.setName(text, record.nameID, *where)


ADAPTATIONS = {
    "windows-line-metrics": windows_line_metrics,
    "outlines-only": outlines_only,
    "semi-bold": semi_bold,
    "own-family": own_family,
}


def main(arguments):
    if len(arguments) < 2 or any(name not in ADAPTATIONS for name in arguments[2:]):
        known = ", ".join(ADAPTATIONS)
        sys.exit(f"usage: adapt_font.py INPUT OUTPUT ADAPTATION... (adaptations: {known})")
    source, target, names = arguments[0], arguments[1], arguments[2:]
    font = TTFont(source, recalcBBoxes=False, recalcTimestamp=False)
    for name in names:
        ADAPTATIONS[name](font)
    font.save(target)


if __name__ == "__main__":
    main(sys.argv[1:])
