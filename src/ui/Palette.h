#pragma once

#include <array>

#include "Colors.h"
#include "UComputerMoves.h"

// Fill colour of each colour number; entry 0 is colour 1.
inline constexpr std::array<TScreenColor, ColorCount> CodeColors = {
    0x4028DF, 0x1D4D0F, 0x691D16, 0x0A2958, 0xBCF1BD, 0x6FB7FF,
};

inline constexpr TScreenColor WhitePegColor = 0xFFFFFF;
inline constexpr TScreenColor GrayPegColor = 0x808080;
// The computer's secret cells while the secret is still hidden.
inline constexpr TScreenColor HiddenSecretColor = clBlack;

inline constexpr TScreenColor CodeColor(TColor color) {
    return CodeColors[color - 1];
}
