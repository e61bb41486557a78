// SPDX-FileCopyrightText: 2026 The Chromakod developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Fonts.h"

#include <QFontDatabase>
#include <QResource>

namespace {

// The program's copy of Tahoma goes by a family name of its own (tools/fonts/adapt_font.py), so
// that a Tahoma the system has never stands in for it.
const QString TahomaFamily = QStringLiteral("Chromakod Tahoma");

QString& RegisteredFamily() {
    static QString family;
    return family;
}

// Adapted at build time to the metrics the layouts were measured with.
const QString EmbeddedFonts[] = {QStringLiteral(":/fonts/tahoma.ttf"),
                                 QStringLiteral(":/fonts/tahomabd.ttf")};

// The resources are stored uncompressed, so the font engine reads them where they lie in the
// program's image instead of from a copy.
bool RegisterEmbeddedFont(const QString& path) {
    const QResource resource(path);
    if (!resource.isValid()) {
        return false;
    }
    const int id = QFontDatabase::addApplicationFontFromData(resource.uncompressedData());
    return id >= 0 && QFontDatabase::applicationFontFamilies(id).contains(TahomaFamily);
}

}  // namespace

void RegisterFonts() {
    if (!RegisteredFamily().isEmpty()) {
        return;
    }
    for (const QString& embedded : EmbeddedFonts) {
        if (RegisterEmbeddedFont(embedded)) {
            RegisteredFamily() = TahomaFamily;
        }
    }
    if (RegisteredFamily().isEmpty()) {
        RegisteredFamily() = QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
    }
}

QFont TahomaFont(int pixelSize, bool bold) {
    RegisterFonts();
    QFont font(RegisteredFamily());
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    font.setStyleHint(QFont::SansSerif);
#ifdef Q_OS_WIN
    // As Linux desktops hint by default: whole-pixel heights, letter widths as designed.
    font.setHintingPreference(QFont::PreferVerticalHinting);
#endif
    return font;
}
