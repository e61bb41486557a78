#include "Fonts.h"

#include <QFile>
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

quint32 ReadBigEndian32(const QByteArray& bytes, qsizetype offset) {
    quint32 value = 0;
    for (int i = 0; i < 4; ++i) {
        value = (value << 8) | static_cast<unsigned char>(bytes[offset + i]);
    }
    return value;
}

// The window layouts were measured with Tahoma's Windows line metrics and outline glyphs (a
// 13-pixel font is 16 pixels high). This copy asks for its shorter typographic metrics and
// carries bitmap strikes for small sizes whose metrics are shorter still; clearing the
// USE_TYPO_METRICS flag and hiding the strikes makes Qt measure and draw it the same way.
void AdaptToLayoutMetrics(QByteArray& font) {
    constexpr qsizetype TableCountOffset = 4;
    constexpr qsizetype TableRecordsOffset = 12;
    constexpr qsizetype TableRecordSize = 16;
    constexpr qsizetype TableOffsetField = 8;
    constexpr qsizetype FsSelectionLowByte = 63;
    constexpr unsigned char UseTypoMetricsBit = 0x80;
    constexpr char HiddenTagMark = 'x';
    if (font.size() < TableRecordsOffset) {
        return;
    }
    const int tableCount = (static_cast<unsigned char>(font[TableCountOffset]) << 8) |
                           static_cast<unsigned char>(font[TableCountOffset + 1]);
    for (int i = 0; i < tableCount; ++i) {
        const qsizetype record = TableRecordsOffset + i * TableRecordSize;
        if (record + TableRecordSize > font.size()) {
            return;
        }
        const QByteArray tag = font.mid(record, 4);
        if (tag == "EBLC" || tag == "EBDT") {
            font[record] = HiddenTagMark;
        } else if (tag == "OS/2") {
            const qsizetype flags =
                static_cast<qsizetype>(ReadBigEndian32(font, record + TableOffsetField)) +
                FsSelectionLowByte;
            if (flags < font.size()) {
                font[flags] =
                    static_cast<char>(static_cast<unsigned char>(font[flags]) & ~UseTypoMetricsBit);
            }
        }
    }
}

bool RegisterEmbeddedFont(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return false;
    }
    QByteArray font = file.readAll();
    AdaptToLayoutMetrics(font);
    const int id = QFontDatabase::addApplicationFontFromData(font);
    return id >= 0 && QFontDatabase::applicationFontFamilies(id).contains(TahomaFamily);
}

}  // namespace

void RegisterFonts() {
    if (!RegisteredFamily().isEmpty()) {
        return;
    }
    for (const QString& path : EmbeddedFonts) {
        if (RegisterEmbeddedFont(path)) {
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
