// SPDX-FileCopyrightText: 2026 The Chromakod developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Emblem.h"

#include <QPainter>
#include <QPointF>

#include <array>

namespace {

constexpr int kSmallIconSide = 32;
constexpr double kOutlineWidth = 1.0;
const QColor kRed(224, 32, 64);
const QColor kYellow(255, 255, 0);
const QColor kBlue(64, 64, 192);

struct TDisc {
    QPointF Centre;
    double Radius;
    QColor Fill;
};

// On the 32-pixel grid: the yellow disc is 19 pixels across against the left edge, one pixel
// below the top; the blue one 17 across in the bottom-right corner, clear of the yellow one.
const std::array kIconDiscs = {
    TDisc{{9.5, 10.5}, 9.5, kYellow},
    TDisc{{23.5, 23.5}, 8.5, kBlue},
};

constexpr QSize kLogoSize(100, 88);
constexpr int kLogoPaletteSize = 256;
const std::array kLogoDiscs = {
    TDisc{{26.0, 25.0}, 22.0, kYellow},
    TDisc{{73.0, 62.0}, 23.0, kBlue},
};

enum EPaletteIndex : uchar { Transparent, Red, FirstDisc };

// The logo's disc edges are smoothed in this many steps of coverage, each pixel's coverage
// found on a grid of samples across it.
constexpr int kLogoEdgeSteps = 32;
constexpr int kCoverageSamples = 16;

int LogoEdgeIndex(std::size_t disc, int step) {
    return FirstDisc + static_cast<int>(kLogoDiscs.size()) +
           static_cast<int>(disc) * (kLogoEdgeSteps - 1) + step - 1;
}

QRgb Blend(const QColor& field, const QColor& fill, int step) {
    const auto mix = [step](int from, int to) {
        return (from * (kLogoEdgeSteps - step) + to * step + kLogoEdgeSteps / 2) / kLogoEdgeSteps;
    };
    return qRgb(mix(field.red(), fill.red()), mix(field.green(), fill.green()),
                mix(field.blue(), fill.blue()));
}

// How much of pixel (x, y) the disc covers, from 0 (none) to kLogoEdgeSteps (all of it).
int CoveredSteps(const TDisc& disc, int x, int y) {
    int inside = 0;
    for (int sy = 0; sy < kCoverageSamples; ++sy) {
        for (int sx = 0; sx < kCoverageSamples; ++sx) {
            const double dx = x + (sx + 0.5) / kCoverageSamples - disc.Centre.x();
            const double dy = y + (sy + 0.5) / kCoverageSamples - disc.Centre.y();
            inside += dx * dx + dy * dy <= disc.Radius * disc.Radius ? 1 : 0;
        }
    }
    constexpr int samples = kCoverageSamples * kCoverageSamples;
    return (inside * kLogoEdgeSteps + samples / 2) / samples;
}

bool PixelInside(const TDisc& disc, int x, int y) {
    const double dx = x + 0.5 - disc.Centre.x();
    const double dy = y + 0.5 - disc.Centre.y();
    return dx * dx + dy * dy <= disc.Radius * disc.Radius;
}

// A pixel is an outline pixel when it lies inside and one of its four neighbours does not:
// a line one pixel wide that has no gaps.
bool PixelOnOutline(const TDisc& disc, int x, int y) {
    return PixelInside(disc, x, y) &&
           !(PixelInside(disc, x - 1, y) && PixelInside(disc, x + 1, y) &&
             PixelInside(disc, x, y - 1) && PixelInside(disc, x, y + 1));
}

void FillPixelDisc(QImage& indexed, const TDisc& disc, uchar fill, bool outlined) {
    for (int y = 0; y < indexed.height(); ++y) {
        for (int x = 0; x < indexed.width(); ++x) {
            if (outlined && PixelOnOutline(disc, x, y)) {
                indexed.setPixel(x, y, Red);
            } else if (PixelInside(disc, x, y)) {
                indexed.setPixel(x, y, fill);
            }
        }
    }
}

}  // namespace

QImage PaintSmallIcon() {
    QImage icon(kSmallIconSide, kSmallIconSide, QImage::Format_Indexed8);
    QList<QRgb> palette = {qRgba(0, 0, 0, 0), kRed.rgb()};
    for (const TDisc& disc : kIconDiscs) {
        palette.append(disc.Fill.rgb());
    }
    icon.setColorTable(palette);
    icon.fill(Transparent);
    for (std::size_t i = 0; i < kIconDiscs.size(); ++i) {
        FillPixelDisc(icon, kIconDiscs[i], static_cast<uchar>(FirstDisc + i), true);
    }
    return icon;
}

QImage PaintLargeIcon(int size) {
    QImage icon(size, size, QImage::Format_ARGB32);
    icon.fill(Qt::transparent);
    QPainter painter(&icon);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(static_cast<double>(size) / kSmallIconSide,
                  static_cast<double>(size) / kSmallIconSide);
    painter.setPen(QPen(kRed, kOutlineWidth));
    for (const TDisc& disc : kIconDiscs) {
        const double penCentre = disc.Radius - kOutlineWidth / 2.0;
        painter.setBrush(disc.Fill);
        painter.drawEllipse(disc.Centre, penCentre, penCentre);
    }
    return icon;
}

QString IconSvg() {
    QString svg = QStringLiteral(
                      "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%1\" height=\"%1\" "
                      "viewBox=\"0 0 %1 %1\">\n")
                      .arg(kSmallIconSide);
    for (const TDisc& disc : kIconDiscs) {
        svg += QStringLiteral(
                   "  <circle cx=\"%1\" cy=\"%2\" r=\"%3\" fill=\"%4\" stroke=\"%5\" "
                   "stroke-width=\"%6\"/>\n")
                   .arg(disc.Centre.x())
                   .arg(disc.Centre.y())
                   .arg(disc.Radius - kOutlineWidth / 2.0)
                   .arg(disc.Fill.name(), kRed.name())
                   .arg(kOutlineWidth);
    }
    return svg + QStringLiteral("</svg>\n");
}

QImage PaintLogo(int scale) {
    QImage logo(kLogoSize * scale, QImage::Format_Indexed8);
    // A full palette, so the bitmap is written with eight bits per pixel: the field, each disc's
    // own colour, then for each disc the steps between the field and the disc that its edge
    // pixels take; the unused entries repeat the field colour.
    QList<QRgb> palette(kLogoPaletteSize, kRed.rgb());
    for (std::size_t i = 0; i < kLogoDiscs.size(); ++i) {
        palette[static_cast<int>(FirstDisc + i)] = kLogoDiscs[i].Fill.rgb();
        for (int step = 1; step < kLogoEdgeSteps; ++step) {
            palette[LogoEdgeIndex(i, step)] = Blend(kRed, kLogoDiscs[i].Fill, step);
        }
    }
    logo.setColorTable(palette);
    logo.fill(Red);
    for (std::size_t i = 0; i < kLogoDiscs.size(); ++i) {
        const TDisc& disc = kLogoDiscs[i];
        const TDisc scaled{disc.Centre * scale, disc.Radius * scale, disc.Fill};
        for (int y = 0; y < logo.height(); ++y) {
            for (int x = 0; x < logo.width(); ++x) {
                const int step = CoveredSteps(scaled, x, y);
                if (step == kLogoEdgeSteps) {
                    logo.setPixel(x, y, static_cast<uchar>(FirstDisc + i));
                } else if (step > 0) {
                    logo.setPixel(x, y, static_cast<uchar>(LogoEdgeIndex(i, step)));
                }
            }
        }
    }
    return logo;
}
