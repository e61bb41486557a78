// SPDX-FileCopyrightText: 2026 The Chromakod developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QString;

// The width a title bar needs to show `caption` whole next to its buttons. The desktop draws
// the title in its own font, not in the program's.
int TitleBarWidth(const QString& caption);
