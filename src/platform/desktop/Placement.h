// SPDX-FileCopyrightText: 2026 The Chromakod developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QWidget;

// Where the program's windows open and which state they keep, against what window managers
// and compositors do with them.

// The main window, which boxes and dialogs belong to and whose frame a window not yet shown
// is given. The application object, a layer above, names it; until it does there is none.
void SetMainFormSource(QWidget* (*mainForm)());

// Centres a top-level window's frame on the available area of the screen it is on, keeping its
// title bar on that area when it is larger. Where the compositor places windows itself
// (Wayland) the request would be ignored, so nothing is done.
void CenterOnScreen(QWidget* window);

// Keeps a fixed-size window at its size and in the normal state: a maximise or full-screen
// request from the title bar, the window manager or the compositor is turned back. On Wayland
// the window is also painted whole whenever it is exposed, so that it comes back whole from a
// minimise, and a box or dialog that Qt frames itself is made a pixel or two larger where, at a
// fractional scale, its edge would leave a column of device pixels that neither it nor the
// frame paints. Call when the window is shown (its native window exists then).
void HoldNormalState(QWidget* window);

// Makes a box or dialog a transient child of the main window, so that no window manager or
// compositor stacks the main window over it and iconifying follows the main window. Call
// before showing it.
void BelongToMainForm(QWidget* modal);
