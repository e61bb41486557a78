// SPDX-FileCopyrightText: 2026 The Chromakod developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "FocusRing.h"

#include <QApplication>
#include <QPainter>

#include "AccessibleEvents.h"
#include "Shape.h"

namespace {

// A 2-pixel ring one pixel clear of the circle's outline, edged outside by a 1-pixel white
// line: the highlight colours of Qt's and Windows' styles stand out little from the board's dark
// red (about 2:1), white does (7:1).
constexpr double RingWidth = 2.0;
constexpr double RingGap = 1.0;
constexpr double EdgeWidth = 1.0;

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
    connect(qApp, &QApplication::focusChanged, this, [this] { Follow(); });
}

void TFocusRing::ShowCues() {
    cuesShown = true;
    window()->setAttribute(Qt::WA_KeyboardFocusChange);
    Follow();
}

void TFocusRing::Follow() {
    auto* shape = qobject_cast<TShape*>(QApplication::focusWidget());
    const bool shown = cuesShown && shape != nullptr && shape->parentWidget() == parentWidget() &&
                       shape->isVisible();
    if (shown) {
        setGeometry(shape->geometry().adjusted(-Margin, -Margin, Margin, Margin));
        raise();
    }
    setVisible(shown);
}

void TFocusRing::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(Qt::NoBrush);
    // Insets from the widget's edge to the middle of each stroke.
    const double ringInset = Margin - RingGap - RingWidth / 2;
    const double edgeInset = ringInset - RingWidth / 2 - EdgeWidth / 2;
    painter.setPen(QPen(Qt::white, EdgeWidth));
    painter.drawEllipse(QRectF(rect()).adjusted(edgeInset, edgeInset, -edgeInset, -edgeInset));
    painter.setPen(QPen(palette().color(QPalette::Highlight), RingWidth));
    painter.drawEllipse(QRectF(rect()).adjusted(ringInset, ringInset, -ringInset, -ringInset));
}
