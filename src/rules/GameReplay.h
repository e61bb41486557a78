// SPDX-FileCopyrightText: 2026 The Chromakod developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The computer playing one whole game alone against a known secret, as the game window would
// drive it row by row.

#include <cstdint>

#include "UComputerMoves.h"

struct TGameRecord {
    TMoves Moves{};
    TScores Scores{};
    std::uint8_t RowsPlayed = 0;  // rows 1 to RowsPlayed of Moves and Scores are filled
    bool Solved = false;          // the last row played found the secret
};

// Plays FirstGuess on row 1 and the computer's own guesses after it, until the secret is found or
// all rows are used.
TGameRecord PlayGame(TCode FirstGuess, TCode Secret);
