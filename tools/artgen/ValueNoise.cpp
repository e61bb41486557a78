// SPDX-FileCopyrightText: 2026 The Chromakod developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ValueNoise.h"

#include <cmath>
#include <random>

namespace {

constexpr int kLatticeSide = 256;
constexpr int kLatticeMask = kLatticeSide - 1;

double SmoothStep(double t) {
    return t * t * (3.0 - 2.0 * t);
}

double Mix(double from, double to, double t) {
    return from + (to - from) * t;
}

}  // namespace

TValueNoise::TValueNoise(std::uint32_t seed) : values_(kLatticeSide * kLatticeSide) {
    // mt19937's raw output is fixed by the standard; its distributions are not.
    std::mt19937 generator(seed);
    for (double& value : values_) {
        value = static_cast<double>(generator()) / static_cast<double>(std::mt19937::max());
    }
}

double TValueNoise::Lattice(int x, int y) const {
    return values_[(y & kLatticeMask) * kLatticeSide + (x & kLatticeMask)];
}

double TValueNoise::At(double x, double y) const {
    const double cellX = std::floor(x);
    const double cellY = std::floor(y);
    const int ix = static_cast<int>(cellX);
    const int iy = static_cast<int>(cellY);
    const double tx = SmoothStep(x - cellX);
    const double ty = SmoothStep(y - cellY);
    const double top = Mix(Lattice(ix, iy), Lattice(ix + 1, iy), tx);
    const double bottom = Mix(Lattice(ix, iy + 1), Lattice(ix + 1, iy + 1), tx);
    return Mix(top, bottom, ty);
}

double TValueNoise::Fractal(double x, double y, int octaves) const {
    // Each octave is shifted so the lattice points of the octaves do not line up.
    constexpr double kOctaveShift = 37.0;
    double sum = 0.0;
    double weight = 1.0;
    double totalWeight = 0.0;
    for (int octave = 0; octave < octaves; ++octave) {
        sum += weight * At(x + kOctaveShift * octave, y + kOctaveShift * octave);
        totalWeight += weight;
        x *= 2.0;
        y *= 2.0;
        weight *= 0.5;
    }
    return sum / totalWeight;
}
