// SPDX-FileCopyrightText: 2026 The Chromakod developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QStringView>
#include <array>

#include "Colors.h"
#include "UComputerMoves.h"

// Fill colour of each colour number; entry 0 is colour 1.
inline constexpr std::array<TScreenColor, ColorCount> CodeColors = {
    0x4028DF, 0x1D4D0F, 0x691D16, 0x0A2958, 0xBCF1BD, 0x6FB7FF,
};

// What a person calls each fill, for screen readers; masculine, to agree with "цвет". Only
// the two greens and the navy blue need "тёмно-" or "светло-" to be told apart or recognised.
inline constexpr std::array<QStringView, ColorCount> CodeColorNames = {
    u"красный", u"тёмно-зелёный", u"тёмно-синий", u"коричневый", u"светло-зелёный", u"оранжевый",
};

inline constexpr TScreenColor WhitePegColor = 0xFFFFFF;
inline constexpr TScreenColor GrayPegColor = 0x808080;
// Peg colours agree with "фишка": the form for one peg and the form for two to four.
struct TPegColorName {
    QStringView one;
    QStringView several;
};
inline constexpr TPegColorName WhitePegName{u"белая", u"белые"};
inline constexpr TPegColorName GrayPegName{u"серая", u"серые"};
// The computer's secret cells while the secret is still hidden.
inline constexpr TScreenColor HiddenSecretColor = clBlack;

inline constexpr TScreenColor CodeColor(TColor color) {
    return CodeColors[color - 1];
}

// The name of a code colour's fill; empty for any other fill.
inline constexpr QStringView CodeColorNameOf(TScreenColor fill) {
    for (std::size_t i = 0; i < CodeColors.size(); ++i) {
        if (CodeColors[i] == fill) {
            return CodeColorNames[i];
        }
    }
    return {};
}

// The colour number of a code colour's fill; 0 for any other fill.
inline constexpr TColor CodeColorNumberOf(TScreenColor fill) {
    for (std::size_t i = 0; i < CodeColors.size(); ++i) {
        if (CodeColors[i] == fill) {
            return static_cast<TColor>(i + 1);
        }
    }
    return 0;
}
