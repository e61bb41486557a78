// SPDX-FileCopyrightText: 2026 The Chromakod developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Shared by the rules tests: readable failure output and the history a game window would keep.

#include <cstdint>
#include <initializer_list>
#include <ostream>

#include "UComputerMoves.h"

// Gives the rules tests printable codes and scores, a validity check, and histories of played rows
// that candidate codes can be tested against. GoogleTest finds the PrintTo overloads by argument
// type; they convert to int so that small integer types print as numbers.
inline void PrintTo(const TCode& Code, std::ostream* Out) {
    *Out << '(' << int{Code[0]} << ',' << int{Code[1]} << ',' << int{Code[2]} << ',' << int{Code[3]}
         << ')';
}

inline void PrintTo(const TScore& Score, std::ostream* Out) {
    *Out << "White " << int{Score.White} << ", Gray " << int{Score.Gray};
}

inline bool HasFourDifferentValidColors(TCode Code) {
    for (const TColor Color : Code.Colors) {
        if (Color < 1 || Color > ColorCount) {
            return false;
        }
    }
    return !HasRepeatedColor(Code);
}

struct TPlayedRow {
    TCode Guess;
    TScore Score;
};

struct THistory {
    std::uint8_t Count = 0;
    TMoves Moves{};
    TScores Scores{};
};

inline THistory MakeHistory(std::initializer_list<TPlayedRow> Rows) {
    THistory History;
    // Count serves as the next free index, so rows land in playing order and the unused tail stays
    // zeroed. The list must fit in TMoves.
    for (const TPlayedRow& Row : Rows) {
        History.Moves[History.Count] = Row.Guess;
        History.Scores[History.Count] = Row.Score;
        ++History.Count;
    }
    return History;
}

inline bool FitsEveryRow(TCode Code, std::uint8_t Count, const TMoves& Moves,
                         const TScores& Scores) {
    // With Count 0 nothing contradicts the code and the result is true.
    for (std::uint8_t Row = 0; Row < Count; ++Row) {
        if (!(GetScore(Code, Moves[Row]) == Scores[Row])) {
            return false;
        }
    }
    return true;
}
