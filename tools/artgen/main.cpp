// SPDX-FileCopyrightText: 2026 The Chromakod developers
// SPDX-License-Identifier: GPL-3.0-or-later

// chromakod_artgen: draws the game's pictures, icons and logo.
//
// The files in resources/ are its output and are committed; run it again after changing the
// artwork, from the repository's root:
//     build/tools/artgen/chromakod_artgen resources/
// The output is the same on every run. The build never runs this tool.

#include <QDir>
#include <QFile>
#include <QImage>
#include <QString>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <utility>
#include <vector>

#include "BoardPictures.h"
#include "Emblem.h"
#include "JpegWriter.h"

namespace {

constexpr int kDenseScale = 2;
constexpr std::array kLargeIconSizes = {48, 64, 128, 256};

// QImage picks the file format from the path's suffix, so the names in WriteAll decide between PNG
// and BMP.
bool WriteImage(const QImage& image, const QString& path) {
    return image.save(path);
}

// Compares against the UTF-8 byte count, since the text may have fewer characters than bytes.
// Without the Text flag, line endings are written unchanged.
bool WriteText(const QString& text, const QString& path) {
    QFile file(path);
    const QByteArray bytes = text.toUtf8();
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Tries every output even after a failure, so one run reports each file that cannot be written; a
// single failure makes the result false.
bool WriteAll(const QDir& folder) {
    using TWriter = std::function<bool(const QString&)>;
    // Pairs a file name with a function that paints and writes it. Nothing is painted until the
    // loop below calls the function, so the finished pictures are not all held in memory at once.
    // Qt reads the @2x suffix as a device pixel ratio of 2, which kDenseScale has to match.
    std::vector<std::pair<QString, TWriter>> outputs = {
        {"board.jpg", [](const QString& p) { return WriteBaselineJpeg(PaintBoardPicture(1), p); }},
        {"board@2x.jpg",
         [](const QString& p) { return WriteBaselineJpeg(PaintBoardPicture(kDenseScale), p); }},
        {"coderow.jpg",
         [](const QString& p) { return WriteBaselineJpeg(PaintCodeRowPicture(1), p); }},
        {"coderow@2x.jpg",
         [](const QString& p) { return WriteBaselineJpeg(PaintCodeRowPicture(kDenseScale), p); }},
        {"icon.png", [](const QString& p) { return WriteImage(PaintSmallIcon(), p); }},
        {"icon.svg", [](const QString& p) { return WriteText(IconSvg(), p); }},
        {"logo.bmp", [](const QString& p) { return WriteImage(PaintLogo(), p); }},
        {"logo@2x.bmp", [](const QString& p) { return WriteImage(PaintLogo(kDenseScale), p); }},
    };
    for (int size : kLargeIconSizes) {
        // Captures size by value because the function runs after this loop has ended. For 48 the
        // name is icon-48.png.
        outputs.emplace_back(QStringLiteral("icon-%1.png").arg(size), [size](const QString& p) {
            return WriteImage(PaintLargeIcon(size), p);
        });
    }
    bool allWritten = true;
    for (const auto& [name, write] : outputs) {
        const QString path = folder.filePath(name);
        if (!write(path)) {
            std::fprintf(stderr, "chromakod_artgen: cannot write %s\n", qPrintable(path));
            allWritten = false;
        }
    }
    return allWritten;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: chromakod_artgen OUTPUT_FOLDER\n");
        return EXIT_FAILURE;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    // Creates the folder itself along with any missing parents, and also succeeds if it already
    // exists. This has to come before WriteAll, since opening a file does not create its folder.
    if (!folder.mkpath(QStringLiteral("."))) {
        std::fprintf(stderr, "chromakod_artgen: cannot create %s\n", argv[1]);
        return EXIT_FAILURE;
    }
    return WriteAll(folder) ? EXIT_SUCCESS : EXIT_FAILURE;
}
