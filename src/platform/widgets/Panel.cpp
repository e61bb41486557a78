// SPDX-FileCopyrightText: 2026 The Chromakod developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Panel.h"

#include <qdrawutil.h>
#include <QPainter>

namespace {
// Paints two nested bevel rings and nothing else, so whatever lies behind the widget shows through
// the middle.
constexpr int BevelWidth = 1;
}

TPanel::TPanel(QWidget* parent, const QString& name, const QRect& box) : QWidget(parent) {
    setObjectName(name);
    setGeometry(box);
    setFocusPolicy(Qt::NoFocus);
}

void TPanel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QRect outer = rect();
    // Each side moves in by one bevel, so the rings touch without overlapping: a 100 by 50 panel
    // gets a 98 by 48 inner ring at (1, 1).
    const QRect inner = outer.adjusted(BevelWidth, BevelWidth, -BevelWidth, -BevelWidth);
    qDrawShadePanel(&painter, outer, palette(), true, BevelWidth);
    qDrawShadePanel(&painter, inner, palette(), false, BevelWidth);
}
