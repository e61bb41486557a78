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
    // The Qt in use marks a modal window as a dialog of its parent through xdg_wm_dialog_v1
    // (its Wayland plugin does from Qt 6.8 on).
    bool qtMarksDialogs = false;
    // The interfaces the Wayland compositor advertises (wl_registry's globals).
    std::vector<std::string> compositorGlobals;
};

// The QT_QPA_PLATFORM value the program asks for in this session, or an empty string to leave
// Qt's own choice. A compositor that draws no title bars for Wayland windows and knows a box
// from a plain window only through its own protocol (mutter 43: gtk_shell1, no xdg-decoration,
// no xdg-dialog) places the boxes away from the board as plain windows; as an X11 window
// manager on its Xwayland the same desktop centres them over the board and keeps the keyboard
// in them. Where the compositor offers xdg_wm_dialog_v1 and the Qt in use marks its boxes
// with it (mutter 48 with Qt 6.8), it holds them over the board natively, and native Wayland
// draws at the screen's fractional scale where Xwayland may scale a picture. Native Wayland is
// kept everywhere else. On KWin 6 X11 would win nothing: KWin puts a minimise button on a box
// either way (it leaves it off only a window that is neither normal nor a dialog, or a panel's
// popup), and hides the whole game with a modal box either way; its Xwayland hands X11
// programs the screen's own pixels, to be drawn at the scale Plasma's font settings tell them,
// where natively the program is given the scale of each screen it is on.
std::string PlatformFor(const TSessionFacts& session);

// Reads the session from the environment and the compositor, and sets QT_QPA_PLATFORM when
// PlatformFor asks for a platform. Runs before the QApplication is made; the platform named
// first is tried first, and Qt falls back to Wayland when the X server refuses it.
void ChooseWindowSystem();

// Whether the program runs natively on a Wayland compositor that knows its boxes as modal
// dialogs of their window (xdg_wm_dialog_v1, which the Qt in use marks them with). Such a
// compositor rules alone on a box's minimise: mutter refuses it, KWin 6 hides the whole game
// with it and brings both back together, and keeps a minimised window from taking the
// keyboard back by itself. Asks the compositor once, unless the window-system choice did.
bool CompositorHoldsDialogs();
