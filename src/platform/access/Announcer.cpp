// SPDX-FileCopyrightText: 2026 The Chromakod developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Announcer.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWindow>

#include "AccessibleEvents.h"

namespace {

const QString AnnouncerName = QStringLiteral("accAnnouncer");

// A status bar is what screen readers expect to speak from without its showing on screen.
QAccessibleInterface* AnnouncerAccessibleFactory(const QString&, QObject* object) {
    if (auto* announcer = qobject_cast<TAnnouncer*>(object)) {
        return new QAccessibleWidget(announcer, QAccessible::StatusBar);
    }
    return nullptr;
}

}  // namespace

TAnnouncer::TAnnouncer(QWidget* window) : QWidget(window) {
    InstallAccessibleFactoryOnce(AnnouncerAccessibleFactory);
    setObjectName(AnnouncerName);
    setFocusPolicy(Qt::NoFocus);
    // Never shown: it is there for assistive technology only and draws nothing.
    hide();
    // Checked once the change is complete: a closing box is still the active modal window
    // while the focus leaves it.
    connect(qApp, &QGuiApplication::focusWindowChanged, this, [this] {
        QTimer::singleShot(0, this, [this] {
            if (waiting) {
                DeliverWhenActive();
            }
        });
    });
}

void TAnnouncer::Announce(const QString& text) {
    message = text;
    waiting = true;
    DeliverWhenActive();
}

// The window's own focus event comes with its activation; going after it keeps the message
// from being cut short by the window's title.
void TAnnouncer::DeliverWhenActive() {
    if (QWidget* modal = QApplication::activeModalWidget()) {
        modal->installEventFilter(this);
        return;
    }
    if (!window()->isActiveWindow()) {
        return;
    }
    QTimer::singleShot(0, this, [this] {
        if (waiting && window()->isActiveWindow()) {
            Deliver();
        }
    });
}

void TAnnouncer::Deliver() {
    waiting = false;
    if (HasAccessibleFocus(this)) {
        RenameAccessible(this, message);
    } else {
        setAccessibleName(message);
        MoveAccessibleFocus(this);
    }
}

// A box that closes gives the focus back to this window, and its activation may already have
// been reported while the box was still the modal window.
bool TAnnouncer::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Hide) {
        watched->removeEventFilter(this);
        QTimer::singleShot(0, this, [this] {
            if (waiting) {
                DeliverWhenActive();
            }
        });
    }
    return false;
}
