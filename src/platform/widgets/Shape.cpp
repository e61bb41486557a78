// SPDX-FileCopyrightText: 2026 The Chromakod developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Shape.h"

#include <QMouseEvent>
#include <QPainter>
#include <cmath>

#include "AccessibleEvents.h"
#include "ShapeAccessible.h"

TShape::TShape(QWidget* parent, const QString& name, QPoint topLeft) : QWidget(parent) {
    setObjectName(name);
    setGeometry(topLeft.x(), topLeft.y(), Size, Size);
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_NoSystemBackground);
    InstallShapeAccessible();
}

void TShape::SetBrushColor(TScreenColor color) {
    if (color != brushColor) {
        brushColor = color;
        update();
    }
}

void TShape::SetPressable(bool pressable) {
    this->pressable = pressable;
    setFocusPolicy(pressable ? Qt::TabFocus : Qt::NoFocus);
}

void TShape::SetCaption(const QString& caption) {
    if (caption != this->caption) {
        this->caption = caption;
        update();
    }
}

namespace {

// Relative luminance and contrast ratio as the Web Content Accessibility Guidelines define
// them; black or white, whichever contrasts more with the fill, is at least 4.58:1 from any fill.
double Luminance(const QColor& color) {
    auto linear = [](double channel) {
        return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(color.redF()) + 0.7152 * linear(color.greenF()) +
           0.0722 * linear(color.blueF());
}

QColor CaptionColorOn(const QColor& fill) {
    const double luminance = Luminance(fill);
    const double againstWhite = 1.05 / (luminance + 0.05);
    const double againstBlack = (luminance + 0.05) / 0.05;
    return againstWhite > againstBlack ? Qt::white : Qt::black;
}

// The caption's height against the circle's: a digit as tall as a word of the window's text.
constexpr int CaptionPixels = 14;

}  // namespace

void TShape::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::black, 1.0));
    const QColor fill = ToQColor(brushColor);
    painter.setBrush(fill);
    // Half-pixel inset keeps the 1-pixel outline on whole pixels.
    painter.drawEllipse(QRectF(0.5, 0.5, Size - 1.0, Size - 1.0));
    if (caption.isEmpty()) {
        return;
    }
    // Drawn at the device's own resolution and smoothed, so it stays crisp at any scale.
    QFont captionFont = font();
    captionFont.setPixelSize(CaptionPixels);
    captionFont.setBold(true);
    captionFont.setStyleStrategy(QFont::PreferAntialias);
    painter.setFont(captionFont);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setPen(CaptionColorOn(fill));
    painter.drawText(rect(), Qt::AlignCenter, caption);
}

void TShape::mousePressEvent(QMouseEvent* event) {
    event->accept();
    emit MouseDown(this, event->button());
}

// Qt reports the second press of a double-click only here; the player still pressed twice.
void TShape::mouseDoubleClickEvent(QMouseEvent* event) {
    mousePressEvent(event);
}

void TShape::Press() {
    emit MouseDown(this, Qt::LeftButton);
}

void TShape::setVisible(bool visible) {
    const bool wasHidden = isHidden();
    QWidget::setVisible(visible);
    if (wasHidden != isHidden()) {
        NotifyVisibleChanged(this, visible);
    }
}
