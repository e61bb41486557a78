// SPDX-FileCopyrightText: 2026 The Chromakod developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Label.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>

namespace {

// Drawn into more device pixels than the widget has: on a scaled screen, or grabbed for one.
bool Magnifies(const QPainter& painter) {
    return painter.deviceTransform().type() >= QTransform::TxScale;
}

}  // namespace

TLabel::TLabel(QWidget* parent, const QString& name, QPoint topLeft, const QFont& font)
    : QLabel(parent) {
    setObjectName(name);
    setFont(font);
    setMargin(0);
    setIndent(0);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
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

void TLabel::FitToText() {
    const QFontMetrics metrics(font());
    resize(metrics.horizontalAdvance(text()), metrics.height());
}

// The embedded bold face gets its weight from the font engine, which thickens each glyph by a
// share of the font's own pixel size: on a scaled screen the glyphs are rendered in more device
// pixels but thickened as at 1x, so bold text comes out lighter. A glyph's outline is thickened
// in proportion to the font at every scale, so there a bold caption (one line, at the top left)
// is filled as its outline. At 1x the text is drawn as it always was.
//
// The background is painted here, not filled by Qt for the label: Qt takes a widget it fills
// for opaque and leaves it out of its parent's repaints, and on a fractional scale a label's
// right or bottom edge can fall inside a device pixel. Qt 6.11's Wayland windows clear such a
// pixel for the parent's repaint and neither the parent nor the label paints it again: it
// stays transparent. Painting its own background, the label lets its parent paint under it.
void TLabel::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(backgroundRole()));
    if (font().bold()) {
        if (Magnifies(painter)) {
            const QRect box = contentsRect();
            QPainterPath outline;
            outline.addText(QPointF(box.left(), box.top() + QFontMetricsF(font()).ascent()), font(),
                            text());
            painter.setRenderHint(QPainter::Antialiasing);
            painter.fillPath(outline, palette().color(foregroundRole()));
            return;
        }
    }
    painter.end();
    QLabel::paintEvent(event);
}
