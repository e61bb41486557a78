// SPDX-FileCopyrightText: 2026 The Chromakod developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Picture.h"

#include <QFile>
#include <QPainter>
#include <QResource>
#include <cstdio>
#include <string>
#include <vector>

#include "JpegDecoder.h"

namespace {

// Compiled-in resources stay for the whole run and rcc keeps JPEG data uncompressed, so the
// bytes are used where they lie instead of being copied (the @2x ones are rarely decoded).
QByteArray ReadResource(const QString& path) {
    const QResource resource(path);
    if (resource.isValid() && resource.compressionAlgorithm() == QResource::NoCompression) {
        return QByteArray::fromRawData(reinterpret_cast<const char*>(resource.data()),
                                       resource.size());
    }
    // QFile unpacks a compressed resource. A path that cannot be opened gives an empty array,
    // which the callers take as a missing picture.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    return file.readAll();
}

QString DoubledPath(const QString& path) {
    const qsizetype dot = path.lastIndexOf(QLatin1Char('.'));
    return dot < 0 ? path + QStringLiteral("@2x")
                   : path.left(dot) + QStringLiteral("@2x") + path.mid(dot);
}

const unsigned char* Data(const QByteArray& bytes) {
    return reinterpret_cast<const unsigned char*>(bytes.constData());
}

void ReportFailure(const QString& path, const std::string& reason) {
    std::fprintf(stderr, "chromakod: picture %s cannot be shown: %s\n", qPrintable(path),
                 reason.c_str());
}

}  // namespace

// The normal picture alone sets the natural size. If its header cannot be read, the doubled copy
// is not looked up, naturalSize stays invalid and Draw paints nothing.
TJpegPicture::TJpegPicture(const QString& resourcePath) {
    normal.path = resourcePath;
    normal.bytes = ReadResource(resourcePath);
    if (!ReadHeader(normal, naturalSize)) {
        return;
    }
    doubled.path = DoubledPath(resourcePath);
    doubled.bytes = ReadResource(doubled.path);
    QSize doubledSize;
    // The doubled copy is optional, so its absence is tested here, before ReadHeader would report
    // it as a failure. A copy of any other size is dropped without a message: beside a 100 by 80
    // picture only 200 by 160 is accepted.
    if (!doubled.bytes.isEmpty() && ReadHeader(doubled, doubledSize) &&
        doubledSize != naturalSize * 2) {
        doubled.headerValid = false;
    }
}

// Writes size only on success, so after a failure the caller's value is unchanged.
bool TJpegPicture::ReadHeader(Source& source, QSize& size) {
    if (source.bytes.isEmpty()) {
        ReportFailure(source.path, "the resource is missing or empty");
        return false;
    }
    TJpegHeader header;
    std::string error;
    source.headerValid = ReadJpegHeader(
        Data(source.bytes), static_cast<std::size_t>(source.bytes.size()), header, error);
    if (!source.headerValid) {
        ReportFailure(source.path, error);
        return false;
    }
    size = QSize(header.Width, header.Height);
    return true;
}

// Decodes at most once per source, whether that succeeds or not: a failure is remembered, so
// repaints neither try again nor repeat the message. The reference is to the image kept in the
// source, which is null when there is nothing to draw.
const QImage& TJpegPicture::Pixels(Source& source) {
    if (source.pixels.isNull() && source.headerValid && !source.decodeFailed) {
        TJpegHeader header;
        std::vector<unsigned char> rgb;
        std::string error;
        if (DecodeJpegRgb(Data(source.bytes), static_cast<std::size_t>(source.bytes.size()), header,
                          rgb, error)) {
            // The view borrows the memory of rgb, and the conversion below makes the copy that
            // outlives it. The row length is passed because QImage otherwise expects rows padded
            // to 4 bytes: 5 pixels take 15 bytes here, not 16.
            const QImage view(rgb.data(), header.Width, header.Height, header.Width * 3,
                              QImage::Format_RGB888);
            // Kept in the backing store's own format: drawing it is then a plain copy, with no
            // conversion (and no conversion threads) on every repaint.
            source.pixels = view.convertToFormat(QImage::Format_RGB32);
        } else {
            source.decodeFailed = true;
            ReportFailure(source.path, error);
        }
    }
    return source.pixels;
}

void TJpegPicture::Draw(QPainter& painter) {
    const bool highDensity = painter.device()->devicePixelRatioF() > 1.0;
    if (highDensity && doubled.headerValid) {
        const QImage& sharp = Pixels(doubled);
        if (!sharp.isNull()) {
            // The target is in logical units, so the doubled picture covers the same area as the
            // normal one; at a ratio of 2 its pixels match the screen's one to one.
            painter.drawImage(QRect(QPoint(0, 0), naturalSize), sharp);
            return;
        }
    }
    // Also reached on a high-density screen when the doubled copy is absent, rejected or fails to
    // decode, so a bad copy costs sharpness but not the picture.
    const QImage& pixels = Pixels(normal);
    if (!pixels.isNull()) {
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(QPoint(0, 0), pixels);
    }
}

TBitmapPicture::TBitmapPicture(const QString& resourcePath) : image(resourcePath) {
    if (image.isNull()) {
        ReportFailure(resourcePath, "the bitmap is missing or damaged");
        return;
    }
    const QString doubledPath = DoubledPath(resourcePath);
    if (QFile::exists(doubledPath)) {
        doubled = QImage(doubledPath);
        // A copy that exists but cannot be read has an empty size and fails this test too, so Draw
        // need only check for a null image.
        if (doubled.size() != image.size() * 2) {
            doubled = QImage();
        }
    }
}

void TBitmapPicture::Draw(QPainter& painter) {
    if (image.isNull()) {
        return;
    }
    if (painter.device()->devicePixelRatioF() > 1.0 && !doubled.isNull()) {
        // Between 100 and 200 % the doubled picture is scaled down: filtered, so that smooth
        // edges stay smooth.
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(QRect(QPoint(0, 0), image.size()), doubled);
        return;
    }
    painter.drawImage(QPoint(0, 0), image);
}
