// SPDX-FileCopyrightText: 2026 The Chromakod developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAccessible>
#include <QAccessibleWidget>

class QObject;
class QString;
class QWidget;

// A widget that is blank space to assistive technology: it says nothing, and screen readers
// pass over it.
class TBlankAccessible : public QAccessibleWidget {
  public:
    explicit TBlankAccessible(QWidget* widget)
        : QAccessibleWidget(widget, QAccessible::Whitespace) {}

    QString text(QAccessible::Text) const override { return {}; }
};

// Installs `factory` for accessible interfaces the first time it is asked for; later calls
// with the same factory do nothing, so every widget may ask for the one it needs.
void InstallAccessibleFactoryOnce(QAccessible::InterfaceFactory factory);

// What a screen reader that caches the accessible tree (Orca on AT-SPI) needs beyond the
// events Qt sends by itself. Qt's AT-SPI bridge reports a widget shown or hidden only as
// "showing", never as "visible", so a client that read the widget while it was hidden keeps it
// as invisible for good; Qt 6.4's sends a name change without the new name, which Orca cannot
// speak; and Orca 51 drops a name change too like the name before. What they need is sent here
// on the bridge's own bus connection. Without an AT-SPI bridge (another platform, or no
// assistive technology listening) only the name is set.

// Reports `object` as having become visible or hidden.
void NotifyVisibleChanged(QObject* object, bool visible);

// Gives `widget` the accessible name `name` and reports the change with the name itself;
// where `widget` has the accessible focus, a change of its attributes goes first, so that a
// reader that drops a name too like the one before still reads it.
void RenameAccessible(QWidget* widget, const QString& name);

// Moves the accessible focus to `object` without touching the keyboard focus, so a screen
// reader presents it while keys still go where they went.
void MoveAccessibleFocus(QObject* object);

// Whether `object` is where MoveAccessibleFocus last put the accessible focus and nothing
// else has taken it since, or the widget the keyboard focus moved to since (Qt reports that one
// as focused).
bool HasAccessibleFocus(const QObject* object);
