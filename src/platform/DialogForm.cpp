/*
 * Runs a fixed-size modal dialog and reduces however it ends to OK or Cancel.
 */
#include "DialogForm.h"

#include <QKeyEvent>

#include "Fonts.h"

namespace {
constexpr int DialogFontPixels = 14;
}

TDialogForm::TDialogForm(const QString& name, const QString& caption, QSize clientSize)
    : QDialog(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint) {
    setObjectName(name);
    setWindowTitle(caption);
    // Minimum and maximum size become equal, by which SettledSize in Placement.cpp knows a
    // fixed-size window.
    setFixedSize(clientSize);
    setFont(TahomaFont(DialogFontPixels));
    setModal(true);
}

TModalResult TDialogForm::ShowModal() {
    CenterOnScreen(this);
    return exec() == QDialog::Accepted ? TModalResult::OK : TModalResult::Cancel;
}

void TDialogForm::keyPressEvent(QKeyEvent* event) {
    // QDialog would reject the dialog on Escape; swallowed here, the key leaves it open.
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}
