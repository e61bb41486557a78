// SPDX-FileCopyrightText: 2026 The Chromakod developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ModalFocus.h"

#include <QApplication>
#include <QWidget>
#include <QWindow>

namespace {

// Whether `window` is the modal one or one of its own (a popup it opened).
bool BelongsTo(const QWindow* window, const QWindow* modal) {
    for (; window != nullptr; window = window->transientParent()) {
        if (window == modal) {
            return true;
        }
    }
    return false;
}

void ReturnToModal(QWindow* focused) {
    QWidget* modal = QApplication::activeModalWidget();
    if (focused == nullptr || modal == nullptr || !modal->isVisible()) {
        return;
    }
    QWindow* modalWindow = modal->windowHandle();
    if (modalWindow == nullptr || BelongsTo(focused, modalWindow)) {
        return;
    }
    // A minimised box is shown again first: Qt activates only a window that is on screen.
    if (modal->isMinimized()) {
        modal->showNormal();
    }
    modal->raise();
    modal->activateWindow();
}

}  // namespace

void KeepKeyboardWithModal() {
    // Marked on the application object, so that a later one gets its own connection.
    const char* const installed = "chromakodKeepsKeyboardWithModal";
    if (qApp == nullptr || qApp->property(installed).toBool()) {
        return;
    }
    qApp->setProperty(installed, true);
    QObject::connect(qApp, &QGuiApplication::focusWindowChanged, qApp, &ReturnToModal);
}
