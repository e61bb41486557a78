// SPDX-FileCopyrightText: 2026 The Chromakod developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QImage>

// The two pictures the main window lays its circles on, at 1x or 2x. Every hole is centred on
// the pixel where the window centres a cell or peg circle.
QImage PaintBoardPicture(int scale);
QImage PaintCodeRowPicture(int scale);
