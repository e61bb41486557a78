// SPDX-FileCopyrightText: 2026 The Chromakod developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>
#include <cstdint>

// Colours are kept as 0xBBGGRR words, the way the board's palette is written down,
// and converted only where Qt paints them.
using TScreenColor = std::uint32_t;

constexpr TScreenColor clBlack = 0x000000;
constexpr TScreenColor clWhite = 0xFFFFFF;

inline QColor ToQColor(TScreenColor color) {
    return QColor(static_cast<int>(color & 0xFF), static_cast<int>((color >> 8) & 0xFF),
                  static_cast<int>((color >> 16) & 0xFF));
}
