// SPDX-FileCopyrightText: 2026 The Chromakod developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QLabel>

#include "Colors.h"

// An opaque label, in its parent's background colour by default, that keeps itself exactly as
// large as its text.
class TLabel : public QLabel {
    Q_OBJECT

  public:
    TLabel(QWidget* parent, const QString& name, QPoint topLeft, const QFont& font);

    void SetCaption(const QString& caption);
    void SetColors(TScreenColor textColor, TScreenColor backgroundColor);

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    void FitToText();
};
