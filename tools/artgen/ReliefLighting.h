// SPDX-FileCopyrightText: 2026 The Chromakod developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QImage>

#include <vector>

#include "FloatGrid.h"

struct TRgb {
    double Red = 0;
    double Green = 0;
    double Blue = 0;
};

// Shades a height field (in logical pixels of height) as carved, lacquered wood lit from the
// top left: slopes facing the light brighten, the others darken, raised parts cast soft
// shadows to the bottom right and crevices are a little darker. A flat, unshadowed pixel keeps
// exactly its base colour. albedo holds one base colour per device pixel, row by row.
QImage LightRelief(const TFloatGrid& height, const std::vector<TRgb>& albedo);
