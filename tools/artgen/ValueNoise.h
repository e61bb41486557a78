// SPDX-FileCopyrightText: 2026 The Chromakod developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <vector>

// Smooth lattice noise from a fixed seed, so the artwork comes out the same on every run.
class TValueNoise {
  public:
    explicit TValueNoise(std::uint32_t seed);

    // Smoothly interpolated value in [0, 1]; the lattice spacing is 1 and repeats every 256.
    double At(double x, double y) const;

    // Sum of octaves, each twice as fine and half as strong as the last, in [0, 1].
    double Fractal(double x, double y, int octaves) const;

  private:
    double Lattice(int x, int y) const;

    std::vector<double> values_;
};
