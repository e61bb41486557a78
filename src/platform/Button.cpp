/*
 * Lets a button end the dialog it sits in, telling OK apart from the other results.
 */
#include "Button.h"

#include <QDialog>

TButton::TButton(QWidget* parent, const QString& name, const QString& caption, const QRect& box,
                 TModalResult modalResult)
    : QPushButton(caption, parent), modalResult(modalResult) {
    setObjectName(name);
    setGeometry(box);
    setFocusPolicy(Qt::StrongFocus);
    connect(this, &QPushButton::clicked, this, &TButton::EndDialog);
}

// TDialogForm::ShowModal reads Accepted as OK and any other end as Cancel.
void TButton::EndDialog() {
    auto* dialog = qobject_cast<QDialog*>(window());
    // In a window that is no QDialog, or with None, a click closes nothing and only reaches
    // whatever else is connected to it.
    if (dialog == nullptr || modalResult == TModalResult::None) {
        return;
    }
    dialog->done(modalResult == TModalResult::OK ? QDialog::Accepted : QDialog::Rejected);
}

void UseButtonFaceBackground(QWidget* window) {
    QPalette colors = window->palette();
    colors.setColor(QPalette::Window, colors.color(QPalette::Button));
    window->setPalette(colors);
}
