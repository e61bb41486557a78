// SPDX-FileCopyrightText: 2026 The Chromakod developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Plays every (first guess, secret) pair with the computer's strategy and reports on which row
// each game ends. Exits with 1 if any secret is not found within the six rows.
//
// Games with the same first guess whose rows have scored alike so far share their whole history,
// so the computer's next guess is the same in all of them. The tool therefore walks the game tree
// of each first guess: it asks ComputerMove once per distinct history and splits the secrets still
// in play by the score that guess gets, instead of replaying all 129,600 games one by one.

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdint>
#include <iostream>
#include <mutex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "UComputerMoves.h"

namespace {

struct TUnsolvedGame {
    TCode FirstGuess;
    TCode Secret;
};

struct TTally {
    std::array<std::uint64_t, AttemptCount> GamesByRow{};
    std::uint64_t TotalRows = 0;
    std::uint64_t Searches = 0;  // ComputerMove calls, one per distinct history
    std::vector<TUnsolvedGame> Unsolved;

    void Add(const TTally& Other) {
        for (std::size_t Row = 0; Row < AttemptCount; ++Row) {
            GamesByRow[Row] += Other.GamesByRow[Row];
        }
        TotalRows += Other.TotalRows;
        Searches += Other.Searches;
        Unsolved.insert(Unsolved.end(), Other.Unsolved.begin(), Other.Unsolved.end());
    }
};

// The rows played so far, identical for every secret still in play at a node of the tree.
struct THistory {
    TMoves Moves{};
    TScores Scores{};
    std::uint8_t RowsPlayed = 0;
};

// One group per possible score, indexed White * (PositionCount + 1) + Gray.
inline constexpr std::size_t ScoreValueCount = (PositionCount + 1) * (PositionCount + 1);
using TScoreGroups = std::array<std::vector<TCode>, ScoreValueCount>;

TScore ScoreOfGroup(std::size_t Index) {
    return TScore{static_cast<std::uint8_t>(Index / (PositionCount + 1)),
                  static_cast<std::uint8_t>(Index % (PositionCount + 1))};
}

TScoreGroups GroupByScore(TCode Guess, const std::vector<TCode>& Secrets) {
    TScoreGroups Groups;
    for (const TCode& Secret : Secrets) {
        const TScore Score = GetScore(Guess, Secret);
        Groups[Score.White * (PositionCount + 1) + Score.Gray].push_back(Secret);
    }
    return Groups;
}

std::string FormatCode(TCode Code) {
    std::ostringstream Text;
    Text << '(';
    for (std::uint8_t Position = 0; Position < PositionCount; ++Position) {
        Text << (Position == 0 ? "" : ",") << int{Code[Position]};
    }
    Text << ')';
    return Text.str();
}

// Plays Guess on the row after History against every secret in Secrets, all of which have given
// that same history, and follows each group of secrets that scores alike to the end of its games.
void PlayRow(TCode FirstGuess, THistory History, TCode Guess, const std::vector<TCode>& Secrets,
             TTally& Tally) {
    const std::uint8_t Row = History.RowsPlayed;
    History.Moves[Row] = Guess;
    History.RowsPlayed = Row + 1;
    const TScoreGroups Groups = GroupByScore(Guess, Secrets);
    for (std::size_t Index = 0; Index < Groups.size(); ++Index) {
        const std::vector<TCode>& Group = Groups[Index];
        if (Group.empty()) {
            continue;
        }
        const TScore Score = ScoreOfGroup(Index);
        if (Score == SolvedScore) {
            Tally.GamesByRow[Row] += Group.size();
            Tally.TotalRows += std::uint64_t{History.RowsPlayed} * Group.size();
        } else if (History.RowsPlayed == AttemptCount) {
            Tally.TotalRows += std::uint64_t{History.RowsPlayed} * Group.size();
            for (const TCode& Secret : Group) {
                Tally.Unsolved.push_back({FirstGuess, Secret});
            }
        } else {
            History.Scores[Row] = Score;
            ++Tally.Searches;
            const TCode Next = ComputerMove(History.RowsPlayed, History.Moves, History.Scores);
            PlayRow(FirstGuess, History, Next, Group, Tally);
        }
    }
}

// Threads take first guesses one at a time from a shared counter, so uneven trees balance out.
TTally PlayEveryGame(unsigned ThreadCount) {
    const auto CodeArray = ListAllCodes();
    const std::vector<TCode> Codes(CodeArray.begin(), CodeArray.end());
    std::atomic<std::size_t> NextFirstGuess{0};
    std::mutex TallyLock;
    TTally Total;
    std::vector<std::thread> Workers;
    for (unsigned Worker = 0; Worker < ThreadCount; ++Worker) {
        Workers.emplace_back([&] {
            TTally Own;
            for (std::size_t Index = NextFirstGuess++; Index < Codes.size();
                 Index = NextFirstGuess++) {
                PlayRow(Codes[Index], THistory{}, Codes[Index], Codes, Own);
            }
            const std::lock_guard<std::mutex> Guard(TallyLock);
            Total.Add(Own);
        });
    }
    for (std::thread& Worker : Workers) {
        Worker.join();
    }
    return Total;
}

void Report(const TTally& Tally) {
    std::cout << "Games: " << CodeCount * CodeCount << '\n';
    for (std::size_t Row = 0; Row < AttemptCount; ++Row) {
        std::cout << "Found on row " << Row + 1 << ": " << Tally.GamesByRow[Row] << '\n';
    }
    std::cout << "Total rows: " << Tally.TotalRows << '\n';
    std::cout << "Not found by row " << int{AttemptCount} << ": " << Tally.Unsolved.size() << '\n';
    for (const TUnsolvedGame& Game : Tally.Unsolved) {
        std::cout << "  first guess " << FormatCode(Game.FirstGuess) << ", secret "
                  << FormatCode(Game.Secret) << '\n';
    }
    std::cout << "Searches: " << Tally.Searches << " (one per distinct history)\n";
}

}  // namespace

int main() {
    const unsigned ThreadCount = std::max(1u, std::thread::hardware_concurrency());
    TTally Tally = PlayEveryGame(ThreadCount);
    std::sort(Tally.Unsolved.begin(), Tally.Unsolved.end(),
              [](const TUnsolvedGame& A, const TUnsolvedGame& B) {
                  return A.FirstGuess.Colors != B.FirstGuess.Colors
                             ? A.FirstGuess.Colors < B.FirstGuess.Colors
                             : A.Secret.Colors < B.Secret.Colors;
              });
    Report(Tally);
    return Tally.Unsolved.empty() ? 0 : 1;
}
