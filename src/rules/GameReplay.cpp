// SPDX-FileCopyrightText: 2026 The Chromakod developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "GameReplay.h"

// Each pass appends a guess and its score to the history from which ComputerMove picks the next
// guess, so both must be stored before RowsPlayed grows. The scores decide when to stop.
TGameRecord PlayGame(TCode FirstGuess, TCode Secret) {
    TGameRecord Game;
    while (!Game.Solved && Game.RowsPlayed < AttemptCount) {
        const std::uint8_t Row = Game.RowsPlayed;
        const TCode Guess =
            Row == 0 ? FirstGuess : ComputerMove(Game.RowsPlayed, Game.Moves, Game.Scores);
        Game.Moves[Row] = Guess;
        Game.Scores[Row] = GetScore(Guess, Secret);
        Game.RowsPlayed = Row + 1;
        Game.Solved = Game.Scores[Row] == SolvedScore;
    }
    return Game;
}
