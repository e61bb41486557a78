// SPDX-FileCopyrightText: 2026 The Chromakod developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Speed of the computer's guesses and of scoring.

#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>
#include <vector>

#include "UComputerMoves.h"

namespace {

constexpr TCode FirstCode{{1, 2, 3, 4}};

struct THistory {
    std::uint8_t Count = 0;
    TMoves Moves{};
    TScores Scores{};

    void Add(TCode Guess, TCode Secret) {
        Moves[Count] = Guess;
        Scores[Count] = GetScore(Guess, Secret);
        ++Count;
    }
};

void BM_GetScore(benchmark::State& State) {
    const auto Codes = ListAllCodes();
    std::size_t Index = 0;
    for (auto _ : State) {
        benchmark::DoNotOptimize(GetScore(Codes[Index], Codes[CodeCount - 1 - Index]));
        Index = (Index + 1) % CodeCount;
    }
}
BENCHMARK(BM_GetScore);

void ComputerMoveAfterFirstCode(benchmark::State& State, TScore FirstScore) {
    THistory History;
    History.Moves[0] = FirstCode;
    History.Scores[0] = FirstScore;
    History.Count = 1;
    for (auto _ : State) {
        benchmark::DoNotOptimize(ComputerMove(History.Count, History.Moves, History.Scores));
    }
}

// Every score the first code can receive (White 0, Gray 4 ends the game and is left out).
void BM_ComputerMoveAfterFirstCodeScored(benchmark::State& State) {
    ComputerMoveAfterFirstCode(State, {static_cast<std::uint8_t>(State.range(0)),
                                       static_cast<std::uint8_t>(State.range(1))});
}
BENCHMARK(BM_ComputerMoveAfterFirstCodeScored)
    ->ArgNames({"White", "Gray"})
    ->ArgsProduct({{0}, {2, 3}})
    ->ArgsProduct({{1}, {1, 2}})
    ->ArgsProduct({{2}, {0, 1, 2}})
    ->ArgsProduct({{3}, {0, 1}})
    ->Args({4, 0})
    ->Unit(benchmark::kMillisecond);

// The slowest of the calls above: White 3, Gray 0 leaves the most candidates (88 of 360) and
// costs about 737 thousand scorings, against 703 thousand for White 2, Gray 0, the runner-up.
void BM_ComputerMoveSlowestAfterOneRow(benchmark::State& State) {
    ComputerMoveAfterFirstCode(State, {3, 0});
}
BENCHMARK(BM_ComputerMoveSlowestAfterOneRow)->Unit(benchmark::kMillisecond);

// The third-row call of every game that starts with the first code and is still open after two
// rows, taken in turn: the mean is the cost of a typical call after two rows.
void BM_ComputerMoveAfterTwoRows(benchmark::State& State) {
    std::vector<THistory> Histories;
    for (const TCode& Secret : ListAllCodes()) {
        THistory History;
        History.Add(FirstCode, Secret);
        History.Add(ComputerMove(History.Count, History.Moves, History.Scores), Secret);
        if (!(History.Scores[0] == SolvedScore || History.Scores[1] == SolvedScore)) {
            Histories.push_back(History);
        }
    }
    std::size_t Index = 0;
    for (auto _ : State) {
        const THistory& History = Histories[Index];
        benchmark::DoNotOptimize(ComputerMove(History.Count, History.Moves, History.Scores));
        Index = (Index + 1) % Histories.size();
    }
}
BENCHMARK(BM_ComputerMoveAfterTwoRows)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
