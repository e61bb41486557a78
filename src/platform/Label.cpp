/*
 * A text label that resizes itself to each new caption and paints its own background.
 */
#include "Label.h"

#include <QFontMetrics>

TLabel::TLabel(QWidget* parent, const QString& name, QPoint topLeft, const QFont& font)
    : QLabel(parent) {
    setObjectName(name);
    setFont(font);
    setMargin(0);
    setIndent(0);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Without this the Window colour given to SetColors would not be painted.
    setAutoFillBackground(true);
    setFocusPolicy(Qt::NoFocus);
    move(topLeft);
    // Black text on the parent's own background unless SetColors says otherwise.
    QPalette colors = palette();
    colors.setColor(QPalette::WindowText, ToQColor(clBlack));
    setPalette(colors);
}

void TLabel::SetCaption(const QString& caption) {
    setText(caption);
    FitToText();
}

void TLabel::SetColors(TScreenColor textColor, TScreenColor backgroundColor) {
    QPalette colors = palette();
    colors.setColor(QPalette::WindowText, ToQColor(textColor));
    colors.setColor(QPalette::Window, ToQColor(backgroundColor));
    setPalette(colors);
}

// Measures a single line with the current font; margin and indent are zero, so nothing is added.
// An empty caption gives zero width.
void TLabel::FitToText() {
    const QFontMetrics metrics(font());
    resize(metrics.horizontalAdvance(text()), metrics.height());
}
