// SPDX-FileCopyrightText: 2026 The Chromakod developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

class TApplication;

// The program's name: the application title (and so every plain message box's caption), the
// main window's caption, the play-on question's caption and the About box's product name.
inline const QString ProgramTitle = QStringLiteral("Хромакод");
// What desktops know the program by: the X11 window class (the menu entry's StartupWMClass)
// and the menu entry's file name, which is also the Wayland app id and the icon's name.
inline const QString ProgramWindowClass = QStringLiteral("chromakod");
inline const QString ProgramDesktopEntry = QStringLiteral("io.github.chromakod.Chromakod");

// Start-up up to the message loop: initialises the application and names it, then creates the
// main window, which sets up the first game and shows itself, and after it both dialogs, hidden.
void CreateProgram(TApplication& application);
