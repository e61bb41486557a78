// SPDX-FileCopyrightText: 2026 The Chromakod developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QWidget>

// A captionless frame for grouping: a 1-pixel lowered outer bevel around a 1-pixel raised
// inner one, the parent's background inside. Its children are placed relative to it.
class TPanel : public QWidget {
    Q_OBJECT

  public:
    TPanel(QWidget* parent, const QString& name, const QRect& box);

  protected:
    void paintEvent(QPaintEvent* event) override;
};
