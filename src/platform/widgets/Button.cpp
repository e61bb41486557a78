// SPDX-FileCopyrightText: 2026 The Chromakod developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Button.h"

#include "DialogForm.h"

// A click runs EndDialog, which hands the button's modal result to the dialog around it.
TButton::TButton(QWidget* parent, const QString& name, const QString& caption, const QRect& box,
                 TModalResult modalResult)
    : QPushButton(caption, parent), modalResult(modalResult) {
    setObjectName(name);
    setGeometry(box);
    setFocusPolicy(Qt::StrongFocus);
    connect(this, &QPushButton::clicked, this, &TButton::EndDialog);
}

void TButton::EndDialog() {
    // The cast gives null when the button's top-level window is no TDialogForm; then, or with
    // None, a click ends nothing.
    auto* dialog = qobject_cast<TDialogForm*>(window());
    if (dialog != nullptr && modalResult != TModalResult::None) {
        dialog->SetModalResult(modalResult);
    }
}
