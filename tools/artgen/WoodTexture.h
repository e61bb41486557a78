// SPDX-FileCopyrightText: 2026 The Chromakod developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPointF>

#include <cstdint>

#include "ValueNoise.h"

// Brightness patterns of lacquered wood, as factors around 1 that multiply a base colour.
// Positions are logical pixels.
class TWoodTexture {
  public:
    explicit TWoodTexture(std::uint32_t seed);

    // Long-grain board: fibres and growth lines run along the y axis.
    double StraightGrain(double x, double y) const;
    // Turned piece: growth rings around the centre.
    double TurnedGrain(double x, double y, QPointF centre) const;

  private:
    double GrowthLine(double phase) const;
    double Fibres(double across, double along) const;

    TValueNoise noise_;
};
