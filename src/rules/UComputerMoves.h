// SPDX-FileCopyrightText: 2026 The Chromakod developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Codes, scoring, random codes and the computer's choice of guesses.
//
// Numbering: colour numbers are 1 to 6 (0 is never a colour), and the rows and positions that
// users see are numbered from 1. The C++ containers below are ordinary 0-based arrays, so row r
// of a history is element r - 1 and position p of a code is element p - 1.

#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>

using TColor = std::uint8_t;

inline constexpr TColor ColorCount = 6;
inline constexpr std::uint8_t PositionCount = 4;
inline constexpr std::uint8_t AttemptCount = 6;

// Codes of four different colours: 6 * 5 * 4 * 3.
inline constexpr std::size_t CodeCount = 360;

// Four colour numbers, position 1 first; copied and compared as one four-byte value.
struct TCode {
    std::array<TColor, PositionCount> Colors;

    constexpr TColor& operator[](std::size_t Position) { return Colors[Position]; }
    constexpr TColor operator[](std::size_t Position) const { return Colors[Position]; }

    friend constexpr bool operator==(const TCode&, const TCode&) = default;
};
static_assert(sizeof(TCode) == PositionCount, "a code is exactly one byte per position");

struct TScore {
    std::uint8_t White;  // colours that occur in the other code, but at another position
    std::uint8_t Gray;   // positions where both codes hold the same colour

    friend constexpr bool operator==(const TScore&, const TScore&) = default;
};

inline constexpr TScore SolvedScore{0, PositionCount};

// One side's guesses and their scores, in the order they were made.
using TMoves = std::array<TCode, AttemptCount>;
using TScores = std::array<TScore, AttemptCount>;

// The search result when no candidate is consistent with the history.
inline constexpr std::int32_t NoCandidateWorstCase = std::numeric_limits<std::int32_t>::max();

// The only depth from which the search is entered; one level below it, it counts.
inline constexpr std::uint8_t TopSearchDepth = 0;
inline constexpr std::uint8_t CountingDepth = TopSearchDepth + 1;

// What ComputerMove plays when no code is consistent with the history. That cannot happen in a
// real game (the true secret always fits its own scores), so any valid code would do; this is the
// first code of the enumeration, the one the search would meet first.
inline constexpr TCode NoConsistentCodeMove{{1, 2, 3, 4}};

// Scores Guess against Code. For codes with a repeated colour the result depends on the argument
// order: a repeated guess colour is counted as white once per matching position of Code.
TScore GetScore(TCode Guess, TCode Code);

// Whether two positions of Code hold the same colour. Such a code is never a secret or a guess:
// the window refuses it before it is scored.
bool HasRepeatedColor(TCode Code);

// A code of four different colours, every one of the 360 equally likely; draws through Random.
TCode MakeRandomCode();

// Every code of four different colours in the order the computer player visits them:
// lexicographic, (1,2,3,4), (1,2,3,5), ..., (6,5,4,3).
std::array<TCode, CodeCount> ListAllCodes();

// The computer's guess for row MoveCount + 1, after MoveCount rows (0 to 5) of its own history.
// With no rows yet the guess is random and the history is ignored.
TCode ComputerMove(std::uint8_t MoveCount, TMoves Moves, TScores Scores);

// With Count = 6 or Depth = 1: returns how many codes are consistent with rows 1 to Count and
// leaves Best alone. Otherwise: writes to Best the consistent candidate whose worst-case number of
// remaining codes is smallest (the first one on ties) and returns that worst case, or returns
// NoCandidateWorstCase without touching Best when nothing is consistent.
std::int32_t SearchBestMove(std::uint8_t Count, TMoves Moves, TScores Scores, std::uint8_t Depth,
                            TCode& Best);
