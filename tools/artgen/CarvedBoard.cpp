// SPDX-FileCopyrightText: 2026 The Chromakod developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "CarvedBoard.h"

#include <QPainter>
#include <QPainterPathStroker>
#include <QPolygonF>
#include <QRadialGradient>

#include <cmath>
#include <numbers>

namespace {

// Builds a carved board from shapes and turns it into a picture. The Add calls paint nothing: they
// put shapes into height layers keyed by edge softness, mark plate and rosette areas in coverage
// grids, and remember hole and rosette centres. Render then blurs and sums the layers into one
// height field, works out a wood colour for each pixel, lights the two together, and finishes with
// the hole cores and the white surroundings. Shapes are given in logical pixels, and the grids
// apply the scale. AddRimmedOutline has to come before AddBorderGroove, which reuses its corner
// cut.
constexpr std::uint32_t kWoodSeed = 20240611;
const TRgb kCrimson = {128.0, 30.0, 45.0};
// Plates and rosettes are separate pieces, a shade lighter than the board they sit on.
constexpr double kPlateTint = 1.07;
constexpr double kRosetteTint = 1.05;
// Offsets into the noise so plates do not repeat the board's grain.
constexpr double kPlateGrainOffset = 517.0;

// Measured from the board's edge, so with the lip at 0.9 the rim itself is 3.1 wide.
constexpr double kRimWidth = 4.0;
// The rim starts a pixel inside the edge, so its outer slope shows and catches the light.
constexpr double kRimOuterLip = 0.9;
constexpr double kRimHeight = 1.6;
constexpr double kRimSoftness = 0.9;
constexpr double kGrooveWidth = 0.8;
constexpr double kGrooveDepth = 0.35;
constexpr double kGrooveSoftness = 0.45;

constexpr double kPlateHeight = 1.3;
constexpr double kPlateSoftness = 1.0;
// Plates are slightly domed rather than flat.
constexpr double kPlateCrownInset = 3.0;
constexpr double kPlateCrown = 0.35;
constexpr double kCrownSoftness = 3.0;

constexpr int kScallops = 12;
// Scallops reach 24.5 + 5.5 = 30 from the centre and the body 25, so 5 pixels of each petal show.
// Neighbouring scallops are about 12.7 apart and 11 across, so they do not touch.
constexpr double kScallopOrbit = 24.5;
constexpr double kScallopRadius = 5.5;
constexpr double kRosetteBodyRadius = 25.0;
constexpr double kRosetteHeight = 1.1;
constexpr double kRosetteSoftness = 0.9;
// Turned first at 15 degrees so a scallop sits behind each of the four holes.
constexpr double kFirstScallopDegrees = 15.0;
// Each scallop swells a little, so the petals read as separate lobes.
constexpr double kLobeRadius = 4.2;
constexpr double kLobeHeight = 0.3;
constexpr double kLobeSoftness = 1.8;
constexpr double kButtonRadius = 6.5;
constexpr double kButtonHeight = 1.0;
constexpr double kButtonSoftness = 1.5;

constexpr double kHoleRadius = 4.4;
// Deeper than a plate with its crown is high: 1.3 + 0.35 - 2.0 puts the bottom of a hole about
// 0.35 below the board's surface.
constexpr double kHoleDepth = 2.0;
constexpr double kHoleSoftness = 0.5;
constexpr double kHoleCoreRadius = 3.4;
const QColor kHoleRim(22, 5, 8);

// The light falls off a little from the top-left corner to the bottom-right one.
constexpr double kLightFalloff = 0.12;

constexpr double kMaxChannel = 255.0;

QPainterPath CutCornerRect(const QRectF& rect, double cut) {
    QPolygonF corners;
    corners << QPointF(rect.left() + cut, rect.top()) << QPointF(rect.right() - cut, rect.top())
            << QPointF(rect.right(), rect.top() + cut) << QPointF(rect.right(), rect.bottom() - cut)
            << QPointF(rect.right() - cut, rect.bottom())
            << QPointF(rect.left() + cut, rect.bottom())
            << QPointF(rect.left(), rect.bottom() - cut) << QPointF(rect.left(), rect.top() + cut);
    QPainterPath path;
    path.addPolygon(corners);
    path.closeSubpath();
    return path;
}

// Inset of a cut-corner outline whose sides stay parallel to the original.
QPainterPath InsetCutCornerRect(const QRectF& rect, double cut, double inset) {
    const double cutShrink = inset * (std::numbers::sqrt2 - 1.0);
    return CutCornerRect(rect.adjusted(inset, inset, -inset, -inset), cut - cutShrink);
}

QPainterPath Circle(QPointF centre, double radius) {
    QPainterPath path;
    path.addEllipse(centre, radius, radius);
    return path;
}

// One circle per scallop, around the rosette's centre.
QPainterPath Scallops(QPointF centre, double radius) {
    QPainterPath path;
    // ScallopedDisc adds a body that overlaps these circles; with the default odd-even rule the
    // overlaps would become gaps.
    path.setFillRule(Qt::WindingFill);
    for (int i = 0; i < kScallops; ++i) {
        const double angle =
            (kFirstScallopDegrees + 360.0 * i / kScallops) * std::numbers::pi / 180.0;
        const QPointF at = centre + kScallopOrbit * QPointF(std::cos(angle), std::sin(angle));
        path.addEllipse(at, radius, radius);
    }
    return path;
}

QPainterPath ScallopedDisc(QPointF centre) {
    QPainterPath path = Scallops(centre, kScallopRadius);
    path.addEllipse(centre, kRosetteBodyRadius, kRosetteBodyRadius);
    return path;
}

}  // namespace

// The wood's seed does not depend on the scale, so the 1x and 2x boards start from the same noise.
TCarvedBoard::TCarvedBoard(QSize logicalSize, int scale)
    : logicalSize_(logicalSize),
      scale_(scale),
      outline_(logicalSize, scale),
      plates_(logicalSize, scale),
      rosettes_(logicalSize, scale),
      wood_(kWoodSeed) {}

// Heights add up where shapes overlap, and a negative one carves. A layer is created on the first
// use of a softness and found again by exact comparison of doubles, so pass the named constants,
// not computed values. Rim and rosettes both use 0.9 and therefore share a layer.
void TCarvedBoard::Raise(const QPainterPath& shape, double height, double softness) {
    auto layer = layersBySoftness_.try_emplace(softness, logicalSize_, scale_).first;
    layer->second.AddShape(shape, height);
}

QRectF TCarvedBoard::Bounds() const {
    return QRectF(QPointF(0, 0), QSizeF(logicalSize_));
}

void TCarvedBoard::AddRimmedOutline(double cornerCut) {
    // Kept for AddBorderGroove; without it the groove would follow a rectangle with square
    // corners.
    cornerCut_ = cornerCut;
    const QPainterPath outline = CutCornerRect(Bounds(), cornerCut);
    outline_.AddShape(outline, 1.0);
    const QPainterPath rim = InsetCutCornerRect(Bounds(), cornerCut, kRimOuterLip)
                                 .subtracted(InsetCutCornerRect(Bounds(), cornerCut, kRimWidth));
    Raise(rim, kRimHeight, kRimSoftness);
}

void TCarvedBoard::AddBorderGroove(double inset) {
    QPainterPathStroker groove;
    groove.setWidth(kGrooveWidth);
    groove.setJoinStyle(Qt::MiterJoin);
    // The stroke is so thin that blurring leaves it roughly two thirds of this depth.
    Raise(groove.createStroke(InsetCutCornerRect(Bounds(), cornerCut_, inset)), -kGrooveDepth,
          kGrooveSoftness);
}

// The crown is the same shape 3 pixels further in, so a plate 30 high gets a crown 24 high whose
// round ends share the plate's centres. Its wide blur turns the step into a gentle dome. Bounds
// must exceed 6 in both directions, or the crown has no area left.
void TCarvedBoard::AddPlate(const QRectF& bounds) {
    const double endRadius = bounds.height() / 2.0;
    QPainterPath plate;
    plate.addRoundedRect(bounds, endRadius, endRadius);
    plates_.AddShape(plate, 1.0);
    Raise(plate, kPlateHeight, kPlateSoftness);
    const QRectF crown =
        bounds.adjusted(kPlateCrownInset, kPlateCrownInset, -kPlateCrownInset, -kPlateCrownInset);
    QPainterPath crownPath;
    crownPath.addRoundedRect(crown, crown.height() / 2.0, crown.height() / 2.0);
    Raise(crownPath, kPlateCrown, kCrownSoftness);
}

void TCarvedBoard::AddRosette(QPointF centre) {
    const QPainterPath rosette = ScallopedDisc(centre);
    rosettes_.AddShape(rosette, 1.0);
    // Albedo looks for the nearest centre wherever rosettes_ is above zero, so the grid and this
    // list must be filled together.
    rosetteCentres_.push_back(centre);
    Raise(rosette, kRosetteHeight, kRosetteSoftness);
    Raise(Scallops(centre, kLobeRadius), kLobeHeight, kLobeSoftness);
    Raise(Circle(centre, kButtonRadius), kButtonHeight, kButtonSoftness);
}

void TCarvedBoard::AddHole(QPointF centre) {
    holes_.push_back(centre);
    Raise(Circle(centre, kHoleRadius), -kHoleDepth, kHoleSoftness);
}

// Blurring is linear, so blurring a layer of many shapes once gives the same relief as blurring
// each shape alone and adding the results, at far less cost.
TFloatGrid TCarvedBoard::Height() const {
    TFloatGrid height(logicalSize_, scale_);
    for (const auto& [softness, layer] : layersBySoftness_) {
        height.Add(layer.Blurred(softness), 1.0);
    }
    return height;
}

std::vector<TRgb> TCarvedBoard::Albedo() const {
    std::vector<TRgb> albedo;
    albedo.reserve(static_cast<std::size_t>(plates_.Width()) * plates_.Height());
    for (int y = 0; y < plates_.Height(); ++y) {
        for (int x = 0; x < plates_.Width(); ++x) {
            // Pixel centres in logical units: at 2x the first two pixels sample 0.25 and 0.75, on
            // either side of the 0.5 that the first 1x pixel samples, so the grain keeps its place
            // and size.
            const double lx = (x + 0.5) / scale_;
            const double ly = (y + 0.5) / scale_;
            const double onPlate = plates_.At(x, y);
            const double onRosette = rosettes_.At(x, y);
            // The three materials are mixed by coverage, so an edge pixel 0.4 on a plate takes 0.6
            // of the board's grain. Plates and rosettes must not overlap, or the board's share
            // turns negative.
            double factor = (1.0 - onPlate - onRosette) * wood_.StraightGrain(lx, ly);
            if (onPlate > 0) {
                // Swapping the coordinates turns the plate's grain across the board's.
                factor += onPlate * kPlateTint *
                          wood_.StraightGrain(ly + kPlateGrainOffset, lx + kPlateGrainOffset);
            }
            if (onRosette > 0) {
                QPointF nearest = rosetteCentres_.front();
                for (const QPointF& centre : rosetteCentres_) {
                    if (std::hypot(centre.x() - lx, centre.y() - ly) <
                        std::hypot(nearest.x() - lx, nearest.y() - ly)) {
                        nearest = centre;
                    }
                }
                factor += onRosette * kRosetteTint * wood_.TurnedGrain(lx, ly, nearest);
            }
            // Runs from 1.06 at the top-left corner through 1.0 in the middle to 0.94 at the
            // bottom-right one.
            factor *=
                1.0 + kLightFalloff *
                          (0.5 - (lx / logicalSize_.width() + ly / logicalSize_.height()) / 2.0);
            albedo.push_back(
                {kCrimson.Red * factor, kCrimson.Green * factor, kCrimson.Blue * factor});
        }
    }
    return albedo;
}

// Painted over the lit relief so the holes stay dark whatever the light does. The core's radius of
// 3.4 lies inside the carved 4.4, which leaves a ring of shaded slope visible around it.
void TCarvedBoard::PaintHoles(QImage& image) const {
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(scale_, scale_);
    painter.setPen(Qt::NoPen);
    for (const QPointF& centre : holes_) {
        QRadialGradient depth(centre, kHoleCoreRadius);
        depth.setColorAt(0.0, Qt::black);
        depth.setColorAt(0.6, Qt::black);
        depth.setColorAt(1.0, kHoleRim);
        painter.setBrush(depth);
        painter.drawEllipse(centre, kHoleCoreRadius, kHoleCoreRadius);
    }
}

// Blends every byte towards white by the outline's coverage: 0 gives 255, 1 keeps the value, and
// 0.5 turns 55 into 155. Walking bytes with x / 3 as the pixel needs an image of three bytes per
// pixel. The outline must be added just once, since doubled coverage would push values out of
// range.
void TCarvedBoard::ShowWindowOutside(QImage& image) const {
    for (int y = 0; y < image.height(); ++y) {
        uchar* line = image.scanLine(y);
        for (int x = 0; x < image.width() * 3; ++x) {
            const double coverage = outline_.At(x / 3, y);
            line[x] =
                static_cast<uchar>(std::lround(kMaxChannel + (line[x] - kMaxChannel) * coverage));
        }
    }
}

// The window colour goes on last so that it also covers relief and holes beyond the cut corners.
QImage TCarvedBoard::Render() const {
    QImage image = LightRelief(Height(), Albedo());
    PaintHoles(image);
    ShowWindowOutside(image);
    return image;
}
