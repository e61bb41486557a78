// SPDX-FileCopyrightText: 2026 The Chromakod developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "DialogForm.h"

#include <QKeyEvent>

#include "Button.h"
#include "Fonts.h"
#include "Placement.h"

namespace {
constexpr int DialogFontPixels = 14;
}

// CustomizeWindowHint turns off the default title bar controls, so the ones wanted are listed one
// by one.
TDialogForm::TDialogForm(const QString& name, const QString& caption, QSize clientSize)
    : QDialog(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint) {
    setObjectName(name);
    setWindowTitle(caption);
    setFixedSize(clientSize);
    setFont(TahomaFont(DialogFontPixels));
    QPalette colors = palette();
    colors.setColor(QPalette::Window, colors.color(QPalette::Button));
    setPalette(colors);
    setModal(true);
}

TModalResult TDialogForm::ShowModal() {
    BelongToMainForm(this);
    // exec() blocks until the dialog is done; the close box rejects it, which gives Cancel.
    return exec() == QDialog::Accepted ? TModalResult::OK : TModalResult::Cancel;
}

// The result passes through QDialog's two codes, so anything but OK, Yes and No included, comes
// back from ShowModal as Cancel.
void TDialogForm::SetModalResult(TModalResult result) {
    done(result == TModalResult::OK ? QDialog::Accepted : QDialog::Rejected);
}

// The dialog, as parent, owns the button, so callers must not delete it.
TButton* TDialogForm::CreateOKButton(const QRect& box) {
    auto* button =
        new TButton(this, QStringLiteral("btnOK"), QStringLiteral("OK"), box, TModalResult::OK);
    button->setDefault(true);
    button->setFocus();
    return button;
}

// Centred at every showing, in case the screen changed while it was closed.
void TDialogForm::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    HoldNormalState(this);
    CenterOnScreen(this);
}

void TDialogForm::keyPressEvent(QKeyEvent* event) {
    // QDialog's own handler would reject the dialog on Esc, so that key stops here; others, such
    // as Enter for the default button, still reach it.
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}
