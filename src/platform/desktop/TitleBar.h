// SPDX-FileCopyrightText: 2026 The Chromakod developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <Qt>

class QWidget;

// The close, maximise and minimise buttons.
constexpr int TitleBarButtonCount = 3;

// The width a title bar needs to show `caption` whole next to its buttons. The desktop draws
// the title in its own font, not in the program's.
int TitleBarWidth(const QString& caption, int buttons = TitleBarButtonCount);

// How many buttons the desktop puts in a message box's title bar.
int BoxTitleBarButtons(bool closable);

// The title-bar buttons a window offers.
struct TTitleBarButtons {
    bool minimize = false;
    bool maximize = false;
    bool close = false;
};

// What a window's flags ask for; a window of a fixed size has nothing to maximise to.
TTitleBarButtons ButtonsOffered(Qt::WindowFlags flags, bool fixedSize);

// GNOME's button layout (the buttons left and right of the caption, "appmenu:minimize,maximize,
// close") less the buttons a window does not offer; the rest keep their sides and their order.
QString ButtonLayoutFor(const QString& desktopLayout, TTitleBarButtons offered);

// Has Qt's own Wayland title bar of `window` draw only the buttons the window offers. Qt 6.8's
// GNOME-like title bar draws every button of the desktop's layout on every window whatever its
// flags, a minimise and a maximise that do nothing on a box among them; its one setting for
// buttons is that layout, read from the desktop's settings portal. Each window's title bar is
// given the desktop's layout less what the window does not offer, again whenever it has read the
// portal itself, and GNOME's default layout where no portal answers (Qt's own title bar then has
// no button at all, not even close). Does nothing off Wayland, with Qt's other title bars and in
// builds without Qt's private Gui headers or D-Bus.
void FitTitleBarButtons(QWidget* window);
