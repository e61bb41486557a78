// SPDX-FileCopyrightText: 2026 The Chromakod developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QImage>
#include <QString>

// The program's emblem: a yellow disc at the upper left and a blue one at the lower right.

// 32 x 32, at most 16 palette colours, transparent background, each disc outlined in red with
// exactly one pixel; no antialiasing, so it stays crisp and within the palette.
QImage PaintSmallIcon();
// The same icon, antialiased, for menus and docks that want larger sizes.
QImage PaintLargeIcon(int size);
QString IconSvg();

// 100 x 88 with a 256-colour palette of which three colours are used: the discs on a red
// field, without outlines, apart from each other. `scale` 2 draws the same discs on a grid
// twice as fine, for high-density screens.
QImage PaintLogo(int scale = 1);
