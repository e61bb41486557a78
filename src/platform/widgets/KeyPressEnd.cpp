// SPDX-FileCopyrightText: 2026 The Chromakod developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "KeyPressEnd.h"

#include <QAccessible>
#include <QApplication>
#include <QKeyEvent>
#include <QTimer>
#include <QWidget>

namespace {

// Orca handles a key press by asking the program which window is active, and has its answer
// only once the program answers again (after the computer's search, say): a box up by then it
// presents in the middle of handling the press, and then cuts that speech short for the press.
// Its questions are answered in this pause after the release, while the main window is still
// the active one.
constexpr int SettleMilliseconds = 200;
// A release can go astray (the window loses the keyboard before it); the press is over anyway.
constexpr int LongestWaitMilliseconds = 600;

bool IsUserInput(QEvent::Type type) {
    switch (type) {
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::ShortcutOverride:
        case QEvent::Shortcut:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::Wheel:
        case QEvent::ContextMenu:
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd:
        case QEvent::TabletPress:
        case QEvent::TabletRelease:
            return true;
        default:
            return false;
    }
}

// Whether assistive technology listens: what the platform said first, then every change it
// reports.
class TListening : public QAccessible::ActivationObserver {
  public:
    TListening() : active(QAccessible::isActive()) { QAccessible::installActivationObserver(this); }
    void accessibilityActiveChanged(bool nowActive) override { active = nowActive; }
    bool Active() const { return active; }

  private:
    bool active;
};

TListening& Listening() {
    static TListening listening;
    return listening;
}

// Followed from the start: the platform may report a listener before the first key.
[[maybe_unused]] const bool ListeningFollowed = [] {
    Listening();
    return true;
}();

class TKeyPressEnd : public QObject {
  public:
    TKeyPressEnd(QWidget* owner, int key, std::function<void()> then)
        : QObject(owner), key(key), then(std::move(then)) {
        settle.setSingleShot(true);
        connect(&settle, &QTimer::timeout, this, &TKeyPressEnd::Finish);
        QTimer::singleShot(LongestWaitMilliseconds, this, &TKeyPressEnd::Finish);
        qApp->installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (!IsUserInput(event->type())) {
            return false;
        }
        if (event->type() == QEvent::KeyRelease && static_cast<QKeyEvent*>(event)->key() == key &&
            !settle.isActive()) {
            settle.start(SettleMilliseconds);
        }
        return true;
    }

  private:
    void Finish() {
        if (finished) {
            return;
        }
        finished = true;
        qApp->removeEventFilter(this);
        settle.stop();
        // From the event loop, not from this object's timer: `then` may run a modal loop, in
        // which this object is deleted.
        QMetaObject::invokeMethod(parent(), std::move(then), Qt::QueuedConnection);
        deleteLater();
    }

    int key;
    std::function<void()> then;
    QTimer settle;
    bool finished = false;
};

}  // namespace

void AfterKeyPress(QWidget* owner, int key, std::function<void()> then) {
    if (!Listening().Active()) {
        then();
        return;
    }
    new TKeyPressEnd(owner, key, std::move(then));
}
