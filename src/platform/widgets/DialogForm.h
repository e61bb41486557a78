// SPDX-FileCopyrightText: 2026 The Chromakod developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QDialog>

#include "Application.h"

class TButton;

// A fixed-size modal dialog in the colour of button faces, with only a close box. It has no
// cancel button, so Esc does not close it; the close box ends it with Cancel.
class TDialogForm : public QDialog {
    Q_OBJECT

  public:
    TDialogForm(const QString& name, const QString& caption, QSize clientSize);

    TModalResult ShowModal();
    // Ends the modal loop; ShowModal then returns this result.
    void SetModalResult(TModalResult result);

  protected:
    // The dialog's OK button: the default button, focused at first, ending the dialog with OK.
    TButton* CreateOKButton(const QRect& box);

    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
};
