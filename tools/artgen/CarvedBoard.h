// SPDX-FileCopyrightText: 2026 The Chromakod developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QImage>
#include <QPainterPath>
#include <QPointF>
#include <QRectF>
#include <QSize>

#include <map>
#include <vector>

#include "FloatGrid.h"
#include "ReliefLighting.h"
#include "WoodTexture.h"

// A crimson wooden board described piece by piece in logical pixels and rendered at an integer
// scale: the same calls give the 1x picture and its 2x twin for high-density screens.
class TCarvedBoard {
  public:
    TCarvedBoard(QSize logicalSize, int scale);

    // The board's outline with its corners cut off and a thin raised rim along it; outside it
    // the picture is white like the window behind it.
    void AddRimmedOutline(double cornerCut);
    // An engraved line following the outline this far inside it.
    void AddBorderGroove(double inset);
    // A raised plate with round ends that fills the rectangle.
    void AddPlate(const QRectF& bounds);
    // A scalloped turned rosette with a raised button in the middle.
    void AddRosette(QPointF centre);
    // A small round black hole for a peg; centre in logical pixels.
    void AddHole(QPointF centre);

    QImage Render() const;

  private:
    QRectF Bounds() const;
    // Shapes sharing an edge softness are blurred together once.
    void Raise(const QPainterPath& shape, double height, double softness);
    TFloatGrid Height() const;
    std::vector<TRgb> Albedo() const;
    void PaintHoles(QImage& image) const;
    void ShowWindowOutside(QImage& image) const;

    QSize logicalSize_;
    int scale_;
    double cornerCut_ = 0.0;
    std::map<double, TFloatGrid> layersBySoftness_;
    TFloatGrid outline_;
    TFloatGrid plates_;
    TFloatGrid rosettes_;
    std::vector<QPointF> rosetteCentres_;
    std::vector<QPointF> holes_;
    TWoodTexture wood_;
};
