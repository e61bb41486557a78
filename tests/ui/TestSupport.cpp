// SPDX-FileCopyrightText: 2026 The Chromakod developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "TestSupport.h"

#include <QApplication>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include "Application.h"
#include "Label.h"
#include "Program.h"
#include "Random.h"
#include "Shape.h"
#include "UMain.h"

namespace {

// Made once, on the heap: its windows must go while the test's QApplication still exists.
TApplication& TheApplication() {
    static int argc = 1;
    static char name[] = "chromakod-test";
    static char* argv[] = {name, nullptr};
    static TApplication* application = [] {
        auto* made = new TApplication(argc, argv);
        qAddPostRoutine([] { delete Application; });
        return made;
    }();
    return *application;
}

// The offscreen platform says this for every message box it shows.
const QLatin1String OffscreenBoxNoise("This plugin does not support propagateSizeHints()");
QtMessageHandler passOnMessage = nullptr;

void DropOffscreenBoxNoise(QtMsgType type, const QMessageLogContext& context,
                           const QString& message) {
    if (message != OffscreenBoxNoise && passOnMessage != nullptr) {
        passOnMessage(type, context, message);
    }
}

}  // namespace

void StartProgram(unsigned seed) {
    TApplication& application = TheApplication();
    application.DestroyForms();
    CreateProgram(application);
    RandSeed(seed);
    frmMain->mnNewGameClick();
    // The keyboard focus stays where the new game put it, on the secret's first cell.
    frmMain->activateWindow();
}

void QuietOffscreenBoxes() {
    static const bool installed = [] {
        passOnMessage = qInstallMessageHandler(DropOffscreenBoxNoise);
        return true;
    }();
    (void)installed;
}

TModalWatcher::TModalWatcher() {
    qApp->installEventFilter(this);
}

TModalWatcher::~TModalWatcher() {
    qApp->removeEventFilter(this);
}

// A dialog's exec() shows it and then runs its own loop; the answer is queued for that loop and
// waits, as a person would, until the window is active, so its focus is settled.
bool TModalWatcher::eventFilter(QObject* watched, QEvent* event) {
    QuietOffscreenBoxes();
    if (event->type() == QEvent::Show && watched->isWidgetType()) {
        auto* widget = static_cast<QWidget*>(watched);
        if (widget->isWindow() && widget->isModal()) {
            QTimer::singleShot(0, this, [this, window = QPointer<QWidget>(widget)] {
                // Answered even if activation never comes, so a failed check cannot hang the run.
                // Qt counts a transient window active while its parent has the focus, so the
                // wait is for the keyboard itself.
                (void)QTest::qWaitFor([&window] {
                    return window == nullptr ||
                           QGuiApplication::focusWindow() == window->windowHandle();
                });
                if (window != nullptr) {
                    Answer(window);
                }
            });
        }
    }
    return QObject::eventFilter(watched, event);
}

void TModalAnswerer::Answer(QWidget* window) {
    answered = true;
    answer(window);
}

QString CellName(const QString& prefix, int row, int position) {
    return prefix + QString::number(row) + QString::number(position);
}

QString ItemName(const QString& prefix, int position) {
    return prefix + QString::number(position);
}

TShape* FindShape(const QString& name) {
    return frmMain->Client()->findChild<TShape*>(name);
}

TLabel* FindLabel(const QString& name) {
    return frmMain->Client()->findChild<TLabel*>(name);
}

void DoubleClick(QWidget* target, Qt::MouseButton button, QPoint at) {
    if (at.isNull()) {
        at = target->rect().center();
    }
    QWidget* window = target->window();
    QTest::mouseDClick(window->windowHandle(), button, {}, target->mapTo(window, at));
}
