// SPDX-FileCopyrightText: 2026 The Chromakod developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QWidget;

// The windows have a fixed pixel layout, which the desktop's scale can make taller than the
// screen (1920 x 1080 at 200 %, 1366 x 768 at 150 %): the title bar or the player's own row
// would be out of reach. Before the main window is first shown, lowers the program's scale in
// quarter steps of device pixels per layout pixel until the window and a title bar fit the
// work area, but never below one device pixel per layout pixel. A scale the user sets
// (QT_SCALE_FACTOR) is left as it is.
void FitScaleToScreen(const QWidget* mainWindow);
