// SPDX-FileCopyrightText: 2026 The Chromakod developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <map>

#include "Random.h"
#include "RulesTestSupport.h"
#include "UComputerMoves.h"

namespace {

// Checks MakeRandomCode for validity, even spread and repeatability. Each test reseeds the shared
// random source with this value before drawing, so its result does not depend on which tests ran
// earlier.
constexpr std::uint64_t FixedSeed = 20240601;

TEST(MakeRandomCode, AlwaysGivesFourDifferentColoursFromOneToSix) {
    constexpr int DrawCount = 10000;
    RandSeed(FixedSeed);
    for (int Draw = 0; Draw < DrawCount; ++Draw) {
        const TCode Code = MakeRandomCode();
        ASSERT_TRUE(HasFourDifferentValidColors(Code)) << testing::PrintToString(Code);
    }
}

TEST(MakeRandomCode, SeededSampleCoversEveryCodeUniformly) {
    constexpr int DrawsPerCode = 1000;
    constexpr int DrawCount = DrawsPerCode * static_cast<int>(CodeCount);
    // Upper 0.1 % point of the chi-square distribution with 360 - 1 degrees of freedom.
    constexpr double CriticalChiSquare = 447.53;

    RandSeed(FixedSeed);
    std::map<std::array<TColor, PositionCount>, int> CountByCode;
    for (int Draw = 0; Draw < DrawCount; ++Draw) {
        ++CountByCode[MakeRandomCode().Colors];
    }

    // Must come before the sum: a code that was never drawn has no map entry, so its deviation of
    // 1000 would be left out.
    ASSERT_EQ(CountByCode.size(), CodeCount);
    double ChiSquare = 0;
    for (const auto& [Colors, Count] : CountByCode) {
        const double Deviation = Count - DrawsPerCode;
        // A code drawn 1030 times adds 30 * 30 / 1000 = 0.9; one drawn exactly 1000 times adds
        // nothing.
        ChiSquare += Deviation * Deviation / DrawsPerCode;
    }
    EXPECT_LT(ChiSquare, CriticalChiSquare);
}

TEST(MakeRandomCode, RepeatsItsCodesAfterTheSameSeed) {
    constexpr int DrawCount = 100;
    std::array<TCode, DrawCount> FirstRun{};
    RandSeed(FixedSeed);
    for (TCode& Code : FirstRun) {
        Code = MakeRandomCode();
    }
    // Reseeding rewinds the source, so the second run must meet the stored codes in the same
    // order.
    RandSeed(FixedSeed);
    for (const TCode& Code : FirstRun) {
        ASSERT_EQ(MakeRandomCode(), Code);
    }
}

}  // namespace
