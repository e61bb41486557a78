// SPDX-FileCopyrightText: 2026 The Chromakod developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <vector>

// What the program knows of the desktop session before Qt picks its platform plugin.
struct TSessionFacts {
    // QT_QPA_PLATFORM is set: the user's choice, always followed.
    bool platformChosen = false;
    // XDG_SESSION_TYPE says wayland, which makes Qt pick its Wayland plugin.
    bool waylandSession = false;
    // DISPLAY names an X server (on a Wayland desktop, its Xwayland).
    bool x11Display = false;
    // The interfaces the Wayland compositor advertises (wl_registry's globals).
    std::vector<std::string> compositorGlobals;
};

// The QT_QPA_PLATFORM value the program asks for in this session, or an empty string to leave
// Qt's own choice. A compositor that neither draws title bars for Wayland windows nor knows a
// box from a plain window by its parent (mutter: it marks dialogs through gtk_shell1 and offers
// no xdg-decoration) leaves Qt drawing a title bar with buttons that do nothing and the boxes
// away from the board; as an X11 window manager on its Xwayland the same desktop draws its own
// title bars, centres the boxes and keeps the keyboard in them. Native Wayland is kept
// everywhere else.
std::string PlatformFor(const TSessionFacts& session);

// Reads the session from the environment and the compositor, and sets QT_QPA_PLATFORM when
// PlatformFor asks for a platform. Runs before the QApplication is made; the platform named
// first is tried first, and Qt falls back to Wayland when the X server refuses it.
void ChooseWindowSystem();
