#include "Fonts.h"

#include <QFile>
#include <QFontDatabase>

namespace {

const QString TahomaFamily = QStringLiteral("Tahoma");

QString& RegisteredFamily() {
    static QString family;
    return family;
}

struct TEmbeddedFont {
    QString path;
    bool boldFace;
};

const TEmbeddedFont EmbeddedFonts[] = {{QStringLiteral(":/fonts/tahoma.ttf"), false},
                                       {QStringLiteral(":/fonts/tahomabd.ttf"), true}};

quint32 ReadBigEndian(const QByteArray& bytes, qsizetype offset, int size) {
    quint32 value = 0;
    for (int i = 0; i < size; ++i) {
        value = (value << 8) | static_cast<unsigned char>(bytes[offset + i]);
    }
    return value;
}

// Where a TrueType table starts, or -1; a record whose tag is found is renamed by `hideAs`
// when given, so the font no longer has that table.
qsizetype FindTable(QByteArray& font, const char* tag, char hideAs = 0) {
    constexpr qsizetype TableCountOffset = 4;
    constexpr qsizetype TableRecordsOffset = 12;
    constexpr qsizetype TableRecordSize = 16;
    constexpr qsizetype TableOffsetField = 8;
    if (font.size() < TableRecordsOffset) {
        return -1;
    }
    const auto tableCount = static_cast<qsizetype>(ReadBigEndian(font, TableCountOffset, 2));
    for (qsizetype i = 0; i < tableCount; ++i) {
        const qsizetype record = TableRecordsOffset + i * TableRecordSize;
        if (record + TableRecordSize > font.size()) {
            return -1;
        }
        if (font.mid(record, 4) == tag) {
            if (hideAs != 0) {
                font[record] = hideAs;
            }
            return static_cast<qsizetype>(ReadBigEndian(font, record + TableOffsetField, 4));
        }
    }
    return -1;
}

void ClearBits(QByteArray& font, qsizetype table, qsizetype offset, unsigned char bits) {
    if (table >= 0 && table + offset < font.size()) {
        char& byte = font[table + offset];
        byte = static_cast<char>(static_cast<unsigned char>(byte) & ~bits);
    }
}

void WriteBigEndian16(QByteArray& font, qsizetype table, qsizetype offset, quint16 value) {
    if (table >= 0 && table + offset + 1 < font.size()) {
        font[table + offset] = static_cast<char>(value >> 8);
        font[table + offset + 1] = static_cast<char>(value & 0xFF);
    }
}

// The window layouts were measured with Tahoma's Windows line metrics and outline glyphs (a
// 13-pixel font is 16 pixels high). This copy asks for its shorter typographic metrics and
// carries bitmap strikes for small sizes whose metrics are shorter still; clearing the
// USE_TYPO_METRICS flag and hiding the strikes makes Qt measure and draw it the same way.
//
// Its bold face has bold letter widths but regular outlines. Marked as a semi-bold face, it
// still answers requests for bold and Qt thickens its outlines, so bold text looks bold and
// keeps the widths the layout expects.
void AdaptToLayout(QByteArray& font, bool boldFace) {
    constexpr qsizetype WeightClassOffset = 4;
    constexpr qsizetype FsSelectionLowByte = 63;
    constexpr qsizetype MacStyleLowByte = 45;
    constexpr unsigned char UseTypoMetricsBit = 0x80;
    constexpr unsigned char FsSelectionBoldBit = 0x20;
    constexpr unsigned char MacStyleBoldBit = 0x01;
    constexpr quint16 SemiBoldWeight = 600;
    constexpr char HiddenTagMark = 'x';

    FindTable(font, "EBLC", HiddenTagMark);
    FindTable(font, "EBDT", HiddenTagMark);
    const qsizetype os2 = FindTable(font, "OS/2");
    ClearBits(font, os2, FsSelectionLowByte, UseTypoMetricsBit);
    if (boldFace) {
        WriteBigEndian16(font, os2, WeightClassOffset, SemiBoldWeight);
        ClearBits(font, os2, FsSelectionLowByte, FsSelectionBoldBit);
        ClearBits(font, FindTable(font, "head"), MacStyleLowByte, MacStyleBoldBit);
    }
}

bool RegisterEmbeddedFont(const TEmbeddedFont& embedded) {
    QFile file(embedded.path);
    if (!file.open(QIODevice::ReadOnly)) {
        return false;
    }
    QByteArray font = file.readAll();
    AdaptToLayout(font, embedded.boldFace);
    const int id = QFontDatabase::addApplicationFontFromData(font);
    return id >= 0 && QFontDatabase::applicationFontFamilies(id).contains(TahomaFamily);
}

}  // namespace

void RegisterFonts() {
    if (!RegisteredFamily().isEmpty()) {
        return;
    }
    for (const TEmbeddedFont& embedded : EmbeddedFonts) {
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
    return font;
}
