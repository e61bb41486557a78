// SPDX-FileCopyrightText: 2026 The Chromakod developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "WoodTexture.h"

#include <cmath>
#include <numbers>

namespace {

// Growth lines: spacing in pixels, how far they wander, and how dark they are.
constexpr double kLineSpacing = 4.6;
constexpr double kLineWander = 3.2;
constexpr double kWanderAcross = 45.0;
constexpr double kWanderAlong = 150.0;
constexpr int kWanderOctaves = 3;
constexpr double kLineSharpness = 4.0;
// Mean of the line profile over a period, so the grain leaves the mean colour unchanged.
constexpr double kLineMean = 35.0 / 128.0;
constexpr double kLineDepth = 0.08;
// Fibres: fine streaks, long along the grain and short across it.
constexpr double kFibreAcross = 1.1;
constexpr double kFibreAlong = 0.09;
constexpr double kFibreDepth = 0.06;
// Pores: a touch of per-pixel roughness.
constexpr double kPoreFrequency = 1.9;
constexpr double kPoreDepth = 0.035;
// Turned rings are drawn slightly wider than straight growth lines.
constexpr double kRingSpacing = 3.4;
constexpr double kRingWander = 0.8;
constexpr double kRingWanderScale = 9.0;
constexpr double kCentred = 0.5;

}  // namespace

TWoodTexture::TWoodTexture(std::uint32_t seed) : noise_(seed) {}

double TWoodTexture::GrowthLine(double phase) const {
    const double wave = 0.5 + 0.5 * std::sin(2.0 * std::numbers::pi * phase);
    return kLineDepth * (kLineMean - std::pow(wave, kLineSharpness));
}

double TWoodTexture::Fibres(double across, double along) const {
    const double fibre = noise_.At(across * kFibreAcross, along * kFibreAlong) - kCentred;
    const double pore =
        noise_.At(across * kPoreFrequency + kWanderAlong, along * kPoreFrequency) - kCentred;
    return kFibreDepth * fibre + kPoreDepth * pore;
}

double TWoodTexture::StraightGrain(double x, double y) const {
    const double wander = noise_.Fractal(x / kWanderAcross, y / kWanderAlong, kWanderOctaves);
    const double phase = x / kLineSpacing + kLineWander * wander;
    return 1.0 + GrowthLine(phase) + Fibres(x, y);
}

double TWoodTexture::TurnedGrain(double x, double y, QPointF centre) const {
    const double dx = x - centre.x();
    const double dy = y - centre.y();
    const double radius = std::hypot(dx, dy);
    const double wander =
        noise_.At(x / kRingWanderScale + kWanderAcross, y / kRingWanderScale) - kCentred;
    const double phase = radius / kRingSpacing + kRingWander * wander;
    const double angle = std::atan2(dy, dx);
    return 1.0 + GrowthLine(phase) + Fibres(radius, angle * radius);
}
