// SPDX-FileCopyrightText: 2026 The Chromakod developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ReliefLighting.h"

#include <algorithm>
#include <cmath>

namespace {

// X points right and Y down, as in the picture; Z points out of the board towards the viewer.
struct TVector {
    double X;
    double Y;
    double Z;
};

double Dot(const TVector& a, const TVector& b) {
    return a.X * b.X + a.Y * b.Y + a.Z * b.Z;
}

// The length must not be zero. Every vector passed here has a positive Z, which guarantees that.
TVector Normalized(const TVector& v) {
    const double length = std::sqrt(Dot(v, v));
    return {v.X / length, v.Y / length, v.Z / length};
}

// Light from the top left, about 40 degrees above the board.
const TVector kToLight = Normalized({-1.0, -1.0, 1.2});
const TVector kToViewer = {0.0, 0.0, 1.0};
// Direction midway between light and viewer, the sum of both unit vectors; a normal along it
// shines most. It reads kToLight, so it must stay defined after it.
const TVector kHalfway = Normalized({kToLight.X, kToLight.Y, kToLight.Z + 1.0});

constexpr double kAmbient = 0.32;
constexpr double kDiffuse = 0.68;
constexpr double kReliefGain = 1.0;
constexpr double kShininess = 28.0;
constexpr double kSheen = 70.0;
// Soft shadows: heights seen this far towards the light, blurred, darken what lies below them.
constexpr double kShadowReach = 1.7;
constexpr double kShadowBlur = 1.3;
constexpr double kShadowPerHeight = 0.9;
constexpr double kShadowDepth = 0.5;
// Crevices: the neighbourhood's mean height above a pixel darkens it.
constexpr double kOcclusionBlur = 4.5;
constexpr double kOcclusionPerHeight = 0.8;
constexpr double kOcclusionDepth = 0.3;
constexpr double kMaxChannel = 255.0;

// Light on a level pixel: kToLight.Z is about 0.647, giving 0.32 + 0.68 * 0.647 = 0.76.
// LightRelief divides by this, so level ground gets the factor 1.
double FlatLight() {
    return kAmbient + kDiffuse * kToLight.Z;
}

// Highlight strength of a level pixel, about 0.07. It is subtracted from the sheen so that level
// ground gets none.
double FlatSheen() {
    return std::pow(Dot(kToViewer, kHalfway), kShininess);
}

TVector SurfaceNormal(const TFloatGrid& height, int x, int y) {
    // Central differences per device pixel, converted to slope per logical pixel.
    const double scale = height.Scale();
    const double slopeX = 0.5 * scale * (height.At(x + 1, y) - height.At(x - 1, y));
    const double slopeY = 0.5 * scale * (height.At(x, y + 1) - height.At(x, y - 1));
    // A surface rising to the right has a positive slopeX, so its normal leans left, towards the
    // light.
    return Normalized({-kReliefGain * slopeX, -kReliefGain * slopeY, 1.0});
}

// Clamps before the cast, because bright slopes plus sheen can exceed 255 and would wrap round to
// dark values.
uchar ToChannel(double value) {
    return static_cast<uchar>(std::lround(std::clamp(value, 0.0, kMaxChannel)));
}

}  // namespace

QImage LightRelief(const TFloatGrid& height, const std::vector<TRgb>& albedo) {
    const TFloatGrid shadowCaster = height.Blurred(kShadowBlur);
    const TFloatGrid neighbourhood = height.Blurred(kOcclusionBlur);
    // The reach in device pixels, 3.4 at scale 2, so both scales show the same shadow. Sample
    // takes such fractional positions.
    const double reach = kShadowReach * height.Scale();
    QImage image(height.Width(), height.Height(), QImage::Format_RGB888);
    for (int y = 0; y < height.Height(); ++y) {
        uchar* line = image.scanLine(y);
        for (int x = 0; x < height.Width(); ++x) {
            const double here = height.At(x, y);
            const TVector normal = SurfaceNormal(height, x, y);
            const double light =
                (kAmbient + kDiffuse * std::max(0.0, Dot(normal, kToLight))) / FlatLight();
            const double caster = shadowCaster.Sample(x - reach, y - reach);
            // A caster 0.5 higher than this pixel gives 0.5 * 0.5 * 0.9 = 0.225, so 22.5% of the
            // light is lost. Lower casters give 0, and the loss never exceeds half.
            const double shadow =
                kShadowDepth * std::clamp((caster - here) * kShadowPerHeight, 0.0, 1.0);
            const double occlusion =
                kOcclusionDepth *
                std::clamp((neighbourhood.At(x, y) - here) * kOcclusionPerHeight, 0.0, 1.0);
            const double shade = light * (1.0 - shadow) * (1.0 - occlusion);
            // Added equally to all three channels rather than multiplied, so highlights tend
            // towards white instead of the base colour. The inner max keeps normals facing away
            // from kHalfway out of the even power, which would make them shine.
            const double sheen =
                kSheen * (1.0 - shadow) *
                std::max(0.0,
                         std::pow(std::max(0.0, Dot(normal, kHalfway)), kShininess) - FlatSheen());
            const TRgb& base = albedo[static_cast<std::size_t>(y) * height.Width() + x];
            line[3 * x] = ToChannel(base.Red * shade + sheen);
            line[3 * x + 1] = ToChannel(base.Green * shade + sheen);
            line[3 * x + 2] = ToChannel(base.Blue * shade + sheen);
        }
    }
    return image;
}
