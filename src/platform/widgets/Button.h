// SPDX-FileCopyrightText: 2026 The Chromakod developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPushButton>

#include "Application.h"

// A push button that, when clicked, ends the dialog it sits in with its modal result.
class TButton : public QPushButton {
    Q_OBJECT

  public:
    TButton(QWidget* parent, const QString& name, const QString& caption, const QRect& box,
            TModalResult modalResult);

  private:
    void EndDialog();

    TModalResult modalResult;
};
