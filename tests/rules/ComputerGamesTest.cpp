// SPDX-FileCopyrightText: 2026 The Chromakod developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <vector>

#include "GameReplay.h"
#include "RulesTestSupport.h"
#include "UComputerMoves.h"

namespace {

// Passing a fixed opening to PlayGame, instead of a random one, makes each game repeatable.
constexpr TCode FirstCode{{1, 2, 3, 4}};

struct TWorkedGame {
    const char* Name;
    TCode Secret;
    std::vector<TPlayedRow> Rows;
};

// Scores are written as White, then Gray: right colour in the wrong place, then right colour in
// the right place. Against (6,5,4,3) the guess (2,5,4,6) has 5 and 4 in place and 6 out of place,
// so it scores {1, 2}.
TEST(ComputerGames, ReplayTheWorkedGamesMoveByMove) {
    const TWorkedGame Games[] = {
        {"secret (6,5,4,3), found on row 4",
         {{6, 5, 4, 3}},
         {{FirstCode, {2, 0}},
          {{{2, 5, 4, 6}}, {1, 2}},
          {{{2, 3, 5, 6}}, {3, 0}},
          {{{6, 5, 4, 3}}, {0, 4}}}},
        {"secret (2,4,6,1), found on row 5",
         {{2, 4, 6, 1}},
         {{FirstCode, {3, 0}},
          {{{2, 3, 4, 5}}, {1, 1}},
          {{{4, 3, 1, 6}}, {3, 0}},
          {{{2, 1, 6, 3}}, {1, 2}},
          {{{2, 4, 6, 1}}, {0, 4}}}},
        {"secret (4,1,3,2), found on row 6",
         {{4, 1, 3, 2}},
         {{FirstCode, {3, 1}},
          {{{1, 3, 4, 2}}, {3, 1}},
          {{{1, 4, 2, 3}}, {4, 0}},
          {{{2, 3, 1, 4}}, {4, 0}},
          {{{3, 2, 4, 1}}, {4, 0}},
          {{{4, 1, 3, 2}}, {0, 4}}}},
    };
    for (const TWorkedGame& Game : Games) {
        SCOPED_TRACE(Game.Name);
        const TGameRecord Record = PlayGame(FirstCode, Game.Secret);
        EXPECT_TRUE(Record.Solved);
        // This has to stop the test on a mismatch, because the loop indexes the expected rows by
        // the number of rows played.
        ASSERT_EQ(Record.RowsPlayed, Game.Rows.size());
        for (std::uint8_t Row = 0; Row < Record.RowsPlayed; ++Row) {
            SCOPED_TRACE(testing::Message() << "row " << Row + 1);
            EXPECT_EQ(Record.Moves[Row], Game.Rows[Row].Guess);
            EXPECT_EQ(Record.Scores[Row], Game.Rows[Row].Score);
        }
    }
}

TEST(ComputerGames, FindEverySecretFromTheFirstCodeWithConsistentGuesses) {
    std::array<int, AttemptCount> GamesByRow{};
    for (const TCode& Secret : ListAllCodes()) {
        SCOPED_TRACE(testing::PrintToString(Secret));
        const TGameRecord Record = PlayGame(FirstCode, Secret);
        // An unsolved game must not be counted below, where the last row played stands for the
        // winning row.
        ASSERT_TRUE(Record.Solved);
        ++GamesByRow[Record.RowsPlayed - 1];
        // Starts at the second row, since the opening is given and has no earlier rows to fit.
        for (std::uint8_t Row = 1; Row < Record.RowsPlayed; ++Row) {
            EXPECT_TRUE(FitsEveryRow(Record.Moves[Row], Row, Record.Moves, Record.Scores))
                << "row " << Row + 1;
        }
    }
    // Entry 0 counts the games won on row 1, and so on. The six numbers add up to 360, one game
    // per possible secret. Changing which guess the computer picks can shift these counts even
    // when every game is still won.
    const std::array<int, AttemptCount> Expected = {1, 10, 61, 176, 110, 2};
    EXPECT_EQ(GamesByRow, Expected);
}

}  // namespace
