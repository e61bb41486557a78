// SPDX-FileCopyrightText: 2026 The Chromakod developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "FloatGrid.h"

#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

// Keeps a grid of float values at device resolution, onto which antialiased shapes are added and
// which can be blurred, summed and sampled. Sizes, shapes and blur widths come in logical units
// and are multiplied by the scale here, while At, Cell and Sample take device cells. Reads past an
// edge repeat the edge cell, in lookups and blurs alike.
constexpr double kKernelSigmas = 3.0;
constexpr double kFullCoverage = 255.0;

// Sigma is in cells and must be above zero, as it is a divisor. A sigma of 0.9 gives radius 3 and
// seven weights. Dividing by the sum makes them total 1, so blurring leaves flat areas at their
// height.
std::vector<float> GaussianKernel(double sigma) {
    const int radius = static_cast<int>(std::ceil(sigma * kKernelSigmas));
    std::vector<float> kernel(2 * radius + 1);
    double sum = 0.0;
    for (int i = -radius; i <= radius; ++i) {
        const double weight = std::exp(-0.5 * i * i / (sigma * sigma));
        kernel[i + radius] = static_cast<float>(weight);
        sum += weight;
    }
    for (float& weight : kernel) {
        weight = static_cast<float>(weight / sum);
    }
    return kernel;
}

}  // namespace

// values_ is sized from width_ and height_, so the class must declare those two before it.
TFloatGrid::TFloatGrid(QSize logicalSize, int scale)
    : width_(logicalSize.width() * scale),
      height_(logicalSize.height() * scale),
      scale_(scale),
      values_(static_cast<std::size_t>(width_) * height_, 0.0f) {}

float TFloatGrid::At(int x, int y) const {
    x = std::clamp(x, 0, width_ - 1);
    y = std::clamp(y, 0, height_ - 1);
    return values_[static_cast<std::size_t>(y) * width_ + x];
}

// Unlike At, this does not clamp, so callers must stay inside the grid.
float& TFloatGrid::Cell(int x, int y) {
    return values_[static_cast<std::size_t>(y) * width_ + x];
}

// Bilinear, with whole numbers falling on cells. Rounding down with floor keeps the fractions
// between 0 and 1 for negative positions too: -0.25 becomes cell -1 and 0.75.
float TFloatGrid::Sample(double x, double y) const {
    const double cellX = std::floor(x);
    const double cellY = std::floor(y);
    const int ix = static_cast<int>(cellX);
    const int iy = static_cast<int>(cellY);
    const float tx = static_cast<float>(x - cellX);
    const float ty = static_cast<float>(y - cellY);
    const float top = At(ix, iy) + (At(ix + 1, iy) - At(ix, iy)) * tx;
    const float bottom = At(ix, iy + 1) + (At(ix + 1, iy + 1) - At(ix, iy + 1)) * tx;
    return top + (bottom - top) * ty;
}

// Each shape gets a fresh mask, so overlapping shapes add up instead of merging. A half-covered
// cell at 128 with amount 1.6 gains about 0.8.
void TFloatGrid::AddShape(const QPainterPath& shape, double amount) {
    QImage coverage(width_, height_, QImage::Format_Grayscale8);
    coverage.fill(Qt::black);
    {
        // The inner scope ends the painter before the mask is read.
        QPainter painter(&coverage);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.scale(scale_, scale_);
        painter.fillPath(shape, Qt::white);
    }
    for (int y = 0; y < height_; ++y) {
        const uchar* line = coverage.constScanLine(y);
        for (int x = 0; x < width_; ++x) {
            Cell(x, y) += static_cast<float>(amount * line[x] / kFullCoverage);
        }
    }
}

// The other grid must have the same dimensions, as values are paired by index.
void TFloatGrid::Add(const TFloatGrid& other, double weight) {
    for (std::size_t i = 0; i < values_.size(); ++i) {
        values_[i] += static_cast<float>(weight) * other.values_[i];
    }
}

void TFloatGrid::BlurRows(const std::vector<float>& kernel) {
    const int radius = static_cast<int>(kernel.size() / 2);
    // Results overwrite the grid, so the sums must read from a copy of the untouched row.
    std::vector<float> row(width_);
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) {
            row[x] = Cell(x, y);
        }
        for (int x = 0; x < width_; ++x) {
            float sum = 0.0f;
            for (int k = -radius; k <= radius; ++k) {
                sum += kernel[k + radius] * row[std::clamp(x + k, 0, width_ - 1)];
            }
            Cell(x, y) = sum;
        }
    }
}

TFloatGrid TFloatGrid::Transposed() const {
    // The constructor multiplies by the scale again, so the swapped sizes are divided by it first;
    // they are exact multiples.
    TFloatGrid result(QSize(height_ / scale_, width_ / scale_), scale_);
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) {
            result.Cell(y, x) = At(x, y);
        }
    }
    return result;
}

// A Gaussian blur splits into a horizontal and a vertical pass, and transposing lets BlurRows do
// both. The second transpose restores the orientation.
TFloatGrid TFloatGrid::Blurred(double sigma) const {
    const std::vector<float> kernel = GaussianKernel(sigma * scale_);
    TFloatGrid result = *this;
    result.BlurRows(kernel);
    result = result.Transposed();
    result.BlurRows(kernel);
    return result.Transposed();
}
