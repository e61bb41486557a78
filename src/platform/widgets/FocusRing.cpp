// SPDX-FileCopyrightText: 2026 The Chromakod developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "FocusRing.h"

#include <QApplication>
#include <QPainter>

#include "AccessibleEvents.h"
#include "Shape.h"

namespace {

// Stroke and gap: a 2-pixel ring one pixel clear of the circle's outline.
constexpr double RingWidth = 2.0;
constexpr double RingGap = 1.0;

// The focused cell itself is what a screen reader presents.
QAccessibleInterface* FocusRingAccessibleFactory(const QString&, QObject* object) {
    if (auto* ring = qobject_cast<TFocusRing*>(object)) {
        return new TBlankAccessible(ring);
    }
    return nullptr;
}

}  // namespace

TFocusRing::TFocusRing(QWidget* area) : QWidget(area) {
    InstallAccessibleFactoryOnce(FocusRingAccessibleFactory);
    setObjectName(QStringLiteral("focusRing"));
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    hide();
    // With the ring as context object, the connection ends when the ring is destroyed. Follow
    // takes no arguments from the signal and asks for the focus widget afresh.
    connect(qApp, &QApplication::focusChanged, this, [this] { Follow(); });
}

void TFocusRing::Follow() {
    auto* shape = qobject_cast<TShape*>(QApplication::focusWidget());
    // The circle must share the ring's parent: its geometry is then in the ring's own coordinates
    // and needs no mapping. With no focus widget, or one that is no TShape, the cast gives null
    // and the ring hides.
    const bool shown = shape != nullptr && shape->parentWidget() == parentWidget() &&
                       shape->isVisible() && window()->testAttribute(Qt::WA_KeyboardFocusChange);
    if (shown) {
        setGeometry(shape->geometry().adjusted(-Margin, -Margin, Margin, Margin));
        // Siblings made after the ring would otherwise be drawn over it.
        raise();
    }
    setVisible(shown);
}

void TFocusRing::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(palette().color(QPalette::Highlight), RingWidth));
    painter.setBrush(Qt::NoBrush);
    // The pen straddles its path, hence half the width: 4 - 1 - 2 / 2 = 2, so the stroke covers 1
    // to 3 pixels outside the circle's square and leaves the widget's outermost pixel free.
    const double inset = Margin - RingGap - RingWidth / 2;
    painter.drawEllipse(QRectF(rect()).adjusted(inset, inset, -inset, -inset));
}
