/*
 * Settles on one font family at first use and builds every requested font from it. The choice is
 * kept in a function-local static, where an empty string means none has been made yet.
 */
#include "Fonts.h"

#include <QFile>
#include <QFontDatabase>

namespace {

const QString TahomaFamily = QStringLiteral("Tahoma");

QString& RegisteredFamily() {
    static QString family;
    return family;
}

// Adapted at build time to the metrics the layouts were measured with.
const QString EmbeddedFonts[] = {QStringLiteral(":/fonts/tahoma.ttf"),
                                 QStringLiteral(":/fonts/tahomabd.ttf")};

bool RegisterEmbeddedFont(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return false;
    }
    const int id = QFontDatabase::addApplicationFontFromData(file.readAll());
    return id >= 0 && QFontDatabase::applicationFontFamilies(id).contains(TahomaFamily);
}

}  // namespace

void RegisterFonts() {
    if (!RegisteredFamily().isEmpty()) {
        return;
    }
    // Both files are tried, as regular and bold are separate faces; one that loads is enough to
    // settle on Tahoma.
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
    // Sized in pixels, not points, so the text keeps its height whatever the screen's DPI.
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    font.setStyleHint(QFont::SansSerif);
    return font;
}
