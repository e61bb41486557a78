// SPDX-FileCopyrightText: 2026 The Chromakod developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAccessible>

class QObject;
class QString;

// Installs `factory` for accessible interfaces the first time it is asked for; later calls
// with the same factory do nothing, so every widget may ask for the one it needs.
void InstallAccessibleFactoryOnce(QAccessible::InterfaceFactory factory);

// What a screen reader that caches the accessible tree (Orca on AT-SPI) needs beyond the
// events Qt sends by itself. Qt's AT-SPI bridge reports a widget shown or hidden only as
// "showing", never as "visible", so a client that read the widget while it was hidden keeps it
// as invisible for good; and it sends a name change without the new name, which Orca cannot
// speak. Both are sent here on the bridge's own bus connection. Without an AT-SPI bridge
// (another platform, or no assistive technology listening) these do nothing.

// Reports `object` as having become visible or hidden.
void NotifyVisibleChanged(QObject* object, bool visible);

// Reports the new accessible name of `object`, with the name itself; where `object` has the
// accessible focus, after a change of its attributes, so that a reader that drops a name too
// like the one before still reads it.
void NotifyNameChanged(QObject* object, const QString& name);

// Moves the accessible focus to `object` without touching the keyboard focus, so a screen
// reader presents it while keys still go where they went.
void MoveAccessibleFocus(QObject* object);

// Whether `object` is where MoveAccessibleFocus last put the accessible focus and nothing
// else has taken it since (the keyboard focus moving to another window or widget).
bool HasAccessibleFocus(const QObject* object);
