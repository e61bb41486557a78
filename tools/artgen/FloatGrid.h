// SPDX-FileCopyrightText: 2026 The Chromakod developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPainterPath>
#include <QSize>

#include <vector>

// A field of numbers over the device pixels of a picture drawn at an integer scale. Shapes
// are given in logical pixels (the picture's 1x coordinates), so the same description
// produces the 1x and the 2x picture.
class TFloatGrid {
  public:
    TFloatGrid(QSize logicalSize, int scale);

    int Width() const { return width_; }
    int Height() const { return height_; }
    int Scale() const { return scale_; }

    // Value of a device pixel; outside the grid the nearest edge pixel counts.
    float At(int x, int y) const;
    // Writable device pixel, which must lie inside the grid.
    float& Cell(int x, int y);
    // Bilinear value at a device position; outside the grid the nearest edge value counts.
    float Sample(double x, double y) const;

    // Adds amount times the antialiased coverage of the shape.
    void AddShape(const QPainterPath& shape, double amount);
    // Adds another grid of the same size, multiplied by weight.
    void Add(const TFloatGrid& other, double weight);
    // Gaussian blur; sigma in logical pixels.
    TFloatGrid Blurred(double sigma) const;

  private:
    void BlurRows(const std::vector<float>& kernel);
    TFloatGrid Transposed() const;

    int width_;
    int height_;
    int scale_;
    std::vector<float> values_;
};
