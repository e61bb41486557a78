// SPDX-FileCopyrightText: 2026 The Chromakod developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QWidget>
#include <memory>

#include "Picture.h"

// A box that shows a picture at its natural size from its top-left corner; whatever the
// picture does not cover shows the parent's background.
class TImage : public QWidget {
    Q_OBJECT

  public:
    TImage(QWidget* parent, const QString& name, const QRect& box);

    void SetPicture(std::shared_ptr<TGraphic> picture);
    const std::shared_ptr<TGraphic>& Picture() const { return picture; }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    std::shared_ptr<TGraphic> picture;
};
