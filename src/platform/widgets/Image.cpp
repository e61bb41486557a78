// SPDX-FileCopyrightText: 2026 The Chromakod developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Image.h"

#include <QPainter>

// Shows a shared picture: SetPicture keeps a share in it and schedules a repaint, and paintEvent
// draws it, or nothing while the pointer is null.
TImage::TImage(QWidget* parent, const QString& name, const QRect& box) : QWidget(parent) {
    setObjectName(name);
    setGeometry(box);
    setFocusPolicy(Qt::NoFocus);
}

void TImage::SetPicture(std::shared_ptr<TGraphic> newPicture) {
    picture = std::move(newPicture);
    update();
}

void TImage::paintEvent(QPaintEvent*) {
    if (picture) {
        QPainter painter(this);
        picture->Draw(painter);
    }
}
