// SPDX-FileCopyrightText: 2026 The Chromakod developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Shape.h"

#include <QMouseEvent>
#include <QPainter>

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

void TShape::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::black, 1.0));
    painter.setBrush(ToQColor(brushColor));
    // Half-pixel inset keeps the 1-pixel outline on whole pixels.
    painter.drawEllipse(QRectF(0.5, 0.5, Size - 1.0, Size - 1.0));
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
