// SPDX-FileCopyrightText: 2026 The Chromakod developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "AccessibleEvents.h"

#include <QAccessible>
#include <QApplication>
#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <QWindow>

#if CHROMAKOD_ATSPI
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusVariant>
#endif

namespace {

QPointer<QObject> accessibleFocus;

// Any real focus change, inside the program or between windows, moves the screen reader's
// focus with it: Qt reports the widget that takes the keyboard focus as focused. The connection
// is made once, the first time the accessible focus is moved or asked about.
void FollowRealFocusChanges() {
    static const bool connected = [] {
        auto follow = [] { accessibleFocus = QApplication::focusWidget(); };
        QObject::connect(qApp, &QApplication::focusChanged, qApp, follow);
        QObject::connect(qApp, &QGuiApplication::focusWindowChanged, qApp, follow);
        return true;
    }();
    (void)connected;
}

#if CHROMAKOD_ATSPI

// Names Qt's AT-SPI bridge uses: its connection to the accessibility bus and the object paths
// it gives to accessible objects.
const QString BridgeConnectionName = QStringLiteral("a11y");
const QString AccessiblePathPrefix = QStringLiteral("/org/a11y/atspi/accessible/");
const QString ApplicationPath = QStringLiteral("/org/a11y/atspi/accessible/root");
const QString ObjectEventInterface = QStringLiteral("org.a11y.atspi.Event.Object");

// The event's source as the bridge names it, or an empty path when nobody listens.
QString PathOf(QObject* object) {
    if (!QAccessible::isActive()) {
        return {};
    }
    QAccessibleInterface* node = QAccessible::queryAccessibleInterface(object);
    if (node == nullptr) {
        return {};
    }
    return AccessiblePathPrefix + QString::number(QAccessible::uniqueId(node));
}

// An AT-SPI object event: kind, two numbers, a value, and the application it comes from.
void SendObjectEvent(QObject* object, const QString& member, const QString& kind, int detail,
                     const QVariant& value) {
    const QString path = PathOf(object);
    if (path.isEmpty()) {
        return;
    }
    // Only now: naming a connection starts Qt's D-Bus machinery, which a program that nobody
    // reads never needs.
    QDBusConnection bus(BridgeConnectionName);
    if (!bus.isConnected()) {
        return;
    }
    QDBusArgument application;
    application.beginStructure();
    application << bus.baseService() << QDBusObjectPath(ApplicationPath);
    application.endStructure();
    QDBusMessage event = QDBusMessage::createSignal(path, ObjectEventInterface, member);
    event << kind << detail << 0 << QVariant::fromValue(QDBusVariant(value))
          << QVariant::fromValue(application);
    bus.send(event);
}

#else

void SendObjectEvent(QObject*, const QString&, const QString&, int, const QVariant&) {}

#endif

}  // namespace

void NotifyVisibleChanged(QObject* object, bool visible) {
    SendObjectEvent(object, QStringLiteral("StateChanged"), QStringLiteral("visible"),
                    visible ? 1 : 0, 0);
}

void RenameAccessible(QWidget* widget, const QString& name) {
    // Orca 51 compares a new name with the last one it took for the object and drops it when
    // the two are 85 % alike, as a cell's long name with another colour often is. A change of
    // attributes makes Orca 48 and 51 forget the names they kept, so the new one is spoken,
    // once; Orca 43 does not listen for it. It goes before Qt's own name change, which from
    // Qt 6.8 on carries the name too: sent between the two, it could have Orca 48 speak both.
    // Only the accessible focus is read out on a name change, so only it needs this.
    if (HasAccessibleFocus(widget)) {
        SendObjectEvent(widget, QStringLiteral("AttributesChanged"), QString(), 0, QString());
    }
    widget->setAccessibleName(name);
    SendObjectEvent(widget, QStringLiteral("PropertyChange"), QStringLiteral("accessible-name"), 0,
                    name);
}

void MoveAccessibleFocus(QObject* object) {
    FollowRealFocusChanges();
    QAccessibleEvent event(object, QAccessible::Focus);
    QAccessible::updateAccessibility(&event);
    accessibleFocus = object;
}

void InstallAccessibleFactoryOnce(QAccessible::InterfaceFactory factory) {
    static QList<QAccessible::InterfaceFactory> installed;
    if (!installed.contains(factory)) {
        installed << factory;
        QAccessible::installFactory(factory);
    }
}

bool HasAccessibleFocus(const QObject* object) {
    FollowRealFocusChanges();
    return object != nullptr && accessibleFocus == object;
}
