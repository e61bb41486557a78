// SPDX-FileCopyrightText: 2026 The Chromakod developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "Random.h"
#include "RulesTestSupport.h"
#include "UComputerMoves.h"

namespace {

constexpr TCode FirstCode{{1, 2, 3, 4}};
// Put into the output argument before a search, so a test can see whether the search wrote to it.
// No second guess expected below equals it.
constexpr TCode UntouchedMarker{{6, 5, 4, 3}};

// The long game against the secret (4,1,3,2): only the secret remains after row 5.
THistory LongGameHistory() {
    return MakeHistory({
        {FirstCode, {3, 1}},
        {{{1, 3, 4, 2}}, {3, 1}},
        {{{1, 4, 2, 3}}, {4, 0}},
        {{{2, 3, 1, 4}}, {4, 0}},
        {{{3, 2, 4, 1}}, {4, 0}},
        {{{4, 1, 3, 2}}, {0, 4}},
    });
}

// Only the count is lowered; the later rows stay in the arrays, so the code under test has to go
// by the count.
THistory FirstRows(const THistory& Full, std::uint8_t Count) {
    THistory History = Full;
    History.Count = Count;
    return History;
}

// WorstCase is the value SearchBestMove must return at the top depth together with NextGuess.
struct TSecondGuessCase {
    TScore FirstScore;
    TCode NextGuess;
    std::int32_t WorstCase;
};

// Two codes of four different colours out of six share at least two colours, so White plus Gray
// runs from 2 to 4. The table holds the ten reachable scores other than the solved one; {1, 3} is
// missing because three colours in place leave the fourth shared colour no wrong place.
TEST(ComputerMove, AnswersEveryScoreOfTheFirstCode) {
    const TSecondGuessCase Cases[] = {
        {{0, 2}, {{1, 2, 5, 6}}, 4}, {{0, 3}, {{1, 2, 3, 5}}, 3},  {{1, 1}, {{1, 3, 5, 6}}, 13},
        {{1, 2}, {{1, 2, 4, 5}}, 6}, {{2, 0}, {{2, 5, 4, 6}}, 22}, {{2, 1}, {{1, 3, 4, 5}}, 17},
        {{2, 2}, {{1, 2, 4, 3}}, 4}, {{3, 0}, {{2, 3, 4, 5}}, 17}, {{3, 1}, {{1, 3, 4, 2}}, 4},
        {{4, 0}, {{2, 1, 4, 3}}, 4},
    };
    for (const TSecondGuessCase& Case : Cases) {
        SCOPED_TRACE(testing::PrintToString(Case.FirstScore));
        const THistory History = MakeHistory({{FirstCode, Case.FirstScore}});
        EXPECT_EQ(ComputerMove(History.Count, History.Moves, History.Scores), Case.NextGuess);
        TCode Best = UntouchedMarker;
        EXPECT_EQ(
            SearchBestMove(History.Count, History.Moves, History.Scores, TopSearchDepth, Best),
            Case.WorstCase);
        EXPECT_EQ(Best, Case.NextGuess);
    }
}

struct THistoryCase {
    const char* Name;
    THistory History;
};

// A code scored {0, 4} leaves only itself, and five rows of the long game leave only (4,1,3,2).
// The count is asserted first, so the later checks really concern a single remaining code.
TEST(ComputerMove, PlaysTheOnlyConsistentCodeWithWorstCaseOne) {
    const THistoryCase Cases[] = {
        {"first code scored as solved", MakeHistory({{FirstCode, {0, 4}}})},
        {"five rows of the long game", FirstRows(LongGameHistory(), 5)},
    };
    for (const THistoryCase& Case : Cases) {
        SCOPED_TRACE(Case.Name);
        const THistory& History = Case.History;
        TCode Unused = UntouchedMarker;
        ASSERT_EQ(
            SearchBestMove(History.Count, History.Moves, History.Scores, CountingDepth, Unused), 1);

        const TCode Move = ComputerMove(History.Count, History.Moves, History.Scores);
        EXPECT_TRUE(FitsEveryRow(Move, History.Count, History.Moves, History.Scores));
        TCode Best = UntouchedMarker;
        EXPECT_EQ(
            SearchBestMove(History.Count, History.Moves, History.Scores, TopSearchDepth, Best), 1);
        EXPECT_EQ(Best, Move);
    }
}

// With no code left, the search returns the largest 32-bit value and leaves its output argument
// alone. ComputerMove must then still answer with a valid code, the first one.
TEST(ComputerMove, FallsBackToTheFirstCodeWhenNothingIsConsistent) {
    const THistoryCase Cases[] = {
        {"impossible score White 1, Gray 3", MakeHistory({{FirstCode, {1, 3}}})},
        {"two rows that contradict each other",
         MakeHistory({{FirstCode, {0, 4}}, {{{4, 3, 2, 1}}, {0, 4}}})},
    };
    for (const THistoryCase& Case : Cases) {
        SCOPED_TRACE(Case.Name);
        const THistory& History = Case.History;
        TCode Best = UntouchedMarker;
        EXPECT_EQ(
            SearchBestMove(History.Count, History.Moves, History.Scores, TopSearchDepth, Best),
            std::numeric_limits<std::int32_t>::max());
        EXPECT_EQ(Best, UntouchedMarker);
        EXPECT_EQ(ComputerMove(History.Count, History.Moves, History.Scores), FirstCode);
    }
}

// Consistent is the number of codes that fit all the rows, which the search returns here instead
// of a worst case.
struct TCountingCase {
    const char* Name;
    THistory History;
    std::uint8_t Depth;
    std::int32_t Consistent;
};

// With no rows, 6 * 5 * 4 * 3 = 360 codes fit. For White 3 there are 4 * 2 = 8 sets of colours
// sharing three with the first code, each with 11 orders that keep those three out of place, so
// 88. After the sixth row there is no guess left to choose, so even the top depth only counts. The
// output argument stays untouched in all three cases.
TEST(SearchBestMove, CountsConsistentCodesBelowTheTopOrAfterTheLastRow) {
    const TCountingCase Cases[] = {
        {"no rows, one level down", MakeHistory({}), CountingDepth, 360},
        {"first code scored White 3, one level down", MakeHistory({{FirstCode, {3, 0}}}),
         CountingDepth, 88},
        {"all six rows of the long game", LongGameHistory(), TopSearchDepth, 1},
    };
    for (const TCountingCase& Case : Cases) {
        SCOPED_TRACE(Case.Name);
        const THistory& History = Case.History;
        TCode Best = UntouchedMarker;
        EXPECT_EQ(SearchBestMove(History.Count, History.Moves, History.Scores, Case.Depth, Best),
                  Case.Consistent);
        EXPECT_EQ(Best, UntouchedMarker);
    }
}

TEST(ComputerMove, OpensWithTheNextRandomCodeWhateverTheHistory) {
    constexpr std::uint64_t Seed = 77;
    // Seeding before the draw, and again before each move, makes ComputerMove see the same random
    // sequence. It must therefore return exactly the code drawn here.
    RandSeed(Seed);
    const TCode Expected = MakeRandomCode();
    ASSERT_TRUE(HasFourDifferentValidColors(Expected));

    const THistoryCase Cases[] = {
        {"empty history", MakeHistory({})},
        {"leftover rows of an earlier game", LongGameHistory()},
    };
    for (const THistoryCase& Case : Cases) {
        SCOPED_TRACE(Case.Name);
        RandSeed(Seed);
        // The count is 0 even when the arrays hold six old rows, so those rows must have no
        // influence.
        EXPECT_EQ(ComputerMove(0, Case.History.Moves, Case.History.Scores), Expected);
    }
}

// The arrays stay full while the count runs from 0 to 5, so a change to rows beyond the count
// would show up as well. The moves themselves are not checked, which is why the random opening at
// count 0 needs no seed.
TEST(ComputerMove, LeavesTheCallersHistoryUnchanged) {
    const THistory Original = LongGameHistory();
    THistory History = Original;
    for (std::uint8_t Count = 0; Count < AttemptCount; ++Count) {
        SCOPED_TRACE(static_cast<int>(Count));
        ComputerMove(Count, History.Moves, History.Scores);
        TCode Best = UntouchedMarker;
        SearchBestMove(Count, History.Moves, History.Scores, TopSearchDepth, Best);
        EXPECT_EQ(History.Moves, Original.Moves);
        EXPECT_EQ(History.Scores, Original.Scores);
    }
}

}  // namespace
