// SPDX-FileCopyrightText: 2026 The Chromakod developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QFont>

// The layout is measured in Tahoma. The program carries its own copy, so text sizes do
// not depend on what the desktop has installed; without it the system sans-serif stands in.
void RegisterFonts();
QFont TahomaFont(int pixelSize, bool bold = false);
