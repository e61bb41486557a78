#include "Fonts.h"

#include <QFontDatabase>
#include <QStringList>

namespace {

const QStringList EmbeddedFonts = {QStringLiteral(":/fonts/tahoma.ttf"),
                                   QStringLiteral(":/fonts/tahomabd.ttf")};
const QString TahomaFamily = QStringLiteral("Tahoma");

QString& RegisteredFamily() {
    static QString family;
    return family;
}

}  // namespace

void RegisterFonts() {
    if (!RegisteredFamily().isEmpty()) {
        return;
    }
    for (const QString& path : EmbeddedFonts) {
        const int id = QFontDatabase::addApplicationFont(path);
        if (id >= 0 && QFontDatabase::applicationFontFamilies(id).contains(TahomaFamily)) {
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
    return font;
}
