// SPDX-FileCopyrightText: 2026 The Chromakod developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "BoardPictures.h"

#include <QPointF>
#include <QRectF>
#include <QSize>

#include <array>
#include <span>

#include "CarvedBoard.h"

namespace {

// Hole centres as pixel indices of the 1x picture.
constexpr QSize kBoardSize(242, 418);
constexpr std::array kCellX = {32, 66, 100, 134};
constexpr std::array kRowY = {36, 104, 172, 241, 310, 378};
constexpr std::array kPegX = {181, 210};
// Upper and lower peg of each row: 14 pixels above and 15 below the row's cells.
constexpr int kPegAbove = 14;
constexpr int kPegBelow = 15;

constexpr double kBoardCornerCut = 9.0;
constexpr double kBoardGrooveInset = 7.5;

constexpr QSize kCodeRowSize(158, 50);
constexpr std::array kCodeX = {28, 61, 95, 129};
constexpr int kCodeY = 23;
// The strip is too narrow for a groove around its plate.
constexpr double kCodeRowCornerCut = 6.0;

// A plate reaches this far past its outer holes, and this far above and below them.
constexpr double kPlateReach = 19.5;
constexpr double kPlateHalfHeight = 15.0;

QPointF PixelCentre(int x, int y) {
    return {x + 0.5, y + 0.5};
}

void AddPlateOfHoles(TCarvedBoard& board, std::span<const int> holeX, int y) {
    const QPointF first = PixelCentre(holeX.front(), y);
    const QPointF last = PixelCentre(holeX.back(), y);
    board.AddPlate(QRectF(QPointF(first.x() - kPlateReach, first.y() - kPlateHalfHeight),
                          QPointF(last.x() + kPlateReach, last.y() + kPlateHalfHeight)));
    for (int x : holeX) {
        board.AddHole(PixelCentre(x, y));
    }
}

void AddPegRosette(TCarvedBoard& board, int rowY) {
    const QPointF topLeft = PixelCentre(kPegX.front(), rowY - kPegAbove);
    const QPointF bottomRight = PixelCentre(kPegX.back(), rowY + kPegBelow);
    board.AddRosette((topLeft + bottomRight) / 2.0);
    for (int y : {rowY - kPegAbove, rowY + kPegBelow}) {
        for (int x : kPegX) {
            board.AddHole(PixelCentre(x, y));
        }
    }
}

}  // namespace

QImage PaintBoardPicture(int scale) {
    TCarvedBoard board(kBoardSize, scale);
    board.AddRimmedOutline(kBoardCornerCut);
    board.AddBorderGroove(kBoardGrooveInset);
    for (int y : kRowY) {
        AddPlateOfHoles(board, kCellX, y);
        AddPegRosette(board, y);
    }
    return board.Render();
}

QImage PaintCodeRowPicture(int scale) {
    TCarvedBoard strip(kCodeRowSize, scale);
    strip.AddRimmedOutline(kCodeRowCornerCut);
    AddPlateOfHoles(strip, kCodeX, kCodeY);
    return strip.Render();
}
