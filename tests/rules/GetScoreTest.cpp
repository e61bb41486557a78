// SPDX-FileCopyrightText: 2026 The Chromakod developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <utility>

#include "RulesTestSupport.h"
#include "UComputerMoves.h"

namespace {

// Pins down how GetScore rates a guess against a code, first on hand-picked pairs and then over
// the whole list from ListAllCodes. That list is itself checked for content and order, since the
// exhaustive tests rest on it, and HasRepeatedColor is tried on both repeated and distinct
// colours. In the expected scores Gray counts colours in place and White counts colours present
// elsewhere.
constexpr TCode FirstCode{{1, 2, 3, 4}};

struct TScoreCase {
    const char* Name;
    TCode Guess;
    TCode Code;
    TScore Expected;
};

TEST(GetScore, ScoresTheListedCases) {
    // Expected scores are written White first, then Gray. Scoring goes through the guess's
    // positions: 1,1,2,3 against 1,4,5,6 gives one gray for the first 1 and one white for the
    // second, while the swapped pair gives just the gray.
    const TScoreCase Cases[] = {
        {"identical codes", FirstCode, {{1, 2, 3, 4}}, {0, 4}},
        {"reversed code", FirstCode, {{4, 3, 2, 1}}, {4, 0}},
        {"one in place, one elsewhere, two absent", FirstCode, {{1, 3, 5, 6}}, {1, 1}},
        {"only two shared colours", FirstCode, {{5, 6, 1, 2}}, {2, 0}},
        {"repeated colour in the guess", {{1, 1, 2, 3}}, {{1, 4, 5, 6}}, {1, 1}},
        {"repeated colour in the code", {{1, 4, 5, 6}}, {{1, 1, 2, 3}}, {0, 1}},
    };
    for (const TScoreCase& Case : Cases) {
        SCOPED_TRACE(Case.Name);
        EXPECT_EQ(GetScore(Case.Guess, Case.Code), Case.Expected);
    }
}

TEST(GetScore, FirstCodeAgainstEveryCodeGivesTheElevenPossibleScores) {
    std::map<std::pair<int, int>, int> CountByScore;
    for (const TCode& Code : ListAllCodes()) {
        const TScore Score = GetScore(FirstCode, Code);
        ++CountByScore[{Score.White, Score.Gray}];
    }
    // The counts add up to 360, one per code. No total is below two, because two codes of four
    // different colours out of six share at least two. For example, three grays leave 4 positions
    // times 2 unused colours, hence 8.
    const std::map<std::pair<int, int>, int> Expected = {
        {{0, 2}, 12}, {{0, 3}, 8}, {{0, 4}, 1},  {{1, 1}, 48}, {{1, 2}, 24}, {{2, 0}, 84},
        {{2, 1}, 72}, {{2, 2}, 6}, {{3, 0}, 88}, {{3, 1}, 8},  {{4, 0}, 9},
    };
    EXPECT_EQ(CountByScore, Expected);
}

TEST(GetScore, DoesNotDependOnArgumentOrderForCodesOfDifferentColours) {
    const auto Codes = ListAllCodes();
    for (const TCode& Guess : Codes) {
        for (const TCode& Code : Codes) {
            // Holds only without repeated colours; the table above has a pair whose score changes
            // when swapped.
            ASSERT_EQ(GetScore(Guess, Code), GetScore(Code, Guess))
                << testing::PrintToString(Guess) << " against " << testing::PrintToString(Code);
        }
    }
}

TEST(ListAllCodes, GivesEveryCodeOfDifferentColoursInLexicographicOrder) {
    const auto Codes = ListAllCodes();
    EXPECT_TRUE(std::all_of(Codes.begin(), Codes.end(), HasFourDifferentValidColors));
    // Strictly increasing with 360 valid entries means: all of them, each once, in order.
    const auto NotIncreasing = [](const TCode& A, const TCode& B) { return A.Colors >= B.Colors; };
    // The predicate also matches equal neighbours, so a duplicate is reported as well as a step
    // backwards.
    EXPECT_EQ(std::adjacent_find(Codes.begin(), Codes.end(), NotIncreasing), Codes.end());
    EXPECT_EQ(Codes.front(), (TCode{{1, 2, 3, 4}}));
    EXPECT_EQ(Codes[1], (TCode{{1, 2, 3, 5}}));
    EXPECT_EQ(Codes.back(), (TCode{{6, 5, 4, 3}}));
}

TEST(HasRepeatedColor, FindsTheSameColourAtAnyTwoPositions) {
    struct TCase {
        const char* Name;
        TCode Code;
        bool Repeated;
    };
    const TCase Cases[] = {
        {"four different colours", {{1, 2, 3, 4}}, false},
        {"last code of the enumeration", {{6, 5, 4, 3}}, false},
        {"first two positions", {{1, 1, 2, 3}}, true},
        {"first and last positions", {{1, 2, 3, 1}}, true},
        {"last two positions", {{1, 2, 3, 3}}, true},
        {"apart in the middle", {{2, 4, 2, 5}}, true},
        {"a fresh row, colour 1 everywhere", {{1, 1, 1, 1}}, true},
    };
    for (const TCase& Case : Cases) {
        SCOPED_TRACE(Case.Name);
        EXPECT_EQ(HasRepeatedColor(Case.Code), Case.Repeated);
    }
    const auto Codes = ListAllCodes();
    EXPECT_TRUE(std::none_of(Codes.begin(), Codes.end(), HasRepeatedColor));
}

}  // namespace
