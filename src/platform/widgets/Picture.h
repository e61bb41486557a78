// SPDX-FileCopyrightText: 2026 The Chromakod developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QImage>
#include <QSize>
#include <QString>
#include <memory>

class QPainter;

// Something a TImage can draw at its natural size from the top-left corner.
class TGraphic {
  public:
    virtual ~TGraphic() = default;
    virtual QSize NaturalSize() const = 0;
    virtual void Draw(QPainter& painter) = 0;
};

// A JPEG carried in the program's resources. Its header is read when the picture is made;
// its pixels are decoded the first time it is drawn, then kept. A sharper copy drawn at
// twice the size ("name@2x.jpg"), when there is one, serves high-density screens.
class TJpegPicture : public TGraphic {
  public:
    explicit TJpegPicture(const QString& resourcePath);

    QSize NaturalSize() const override { return naturalSize; }
    void Draw(QPainter& painter) override;

    bool IsDecoded() const { return !normal.pixels.isNull(); }

  private:
    struct Source {
        QString path;
        QByteArray bytes;
        bool headerValid = false;
        bool decodeFailed = false;
        QImage pixels;
    };

    static bool ReadHeader(Source& source, QSize& size);
    static const QImage& Pixels(Source& source);

    QSize naturalSize;
    Source normal;
    Source doubled;
};

// A picture Qt reads itself (the logo bitmap), with a copy drawn at twice the size
// ("name@2x.bmp") for high-density screens when there is one.
class TBitmapPicture : public TGraphic {
  public:
    explicit TBitmapPicture(const QString& resourcePath);

    QSize NaturalSize() const override { return image.size(); }
    void Draw(QPainter& painter) override;

  private:
    QImage image;
    QImage doubled;
};
