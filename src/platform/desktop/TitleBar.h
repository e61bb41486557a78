// SPDX-FileCopyrightText: 2026 The Chromakod developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QString;

// The close, maximise and minimise buttons.
constexpr int TitleBarButtonCount = 3;

// The width a title bar needs to show `caption` whole next to its buttons. The desktop draws
// the title in its own font, not in the program's.
int TitleBarWidth(const QString& caption, int buttons = TitleBarButtonCount);

// How many buttons the desktop puts in a message box's title bar.
int BoxTitleBarButtons(bool closable);
