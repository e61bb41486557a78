// Plays every (first guess, secret) pair with the computer's strategy and reports on which row
// each game ends. Exits with 1 if any secret is not found within the six rows.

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

#include "GameReplay.h"
#include "UComputerMoves.h"

namespace {

struct TUnsolvedGame {
    TCode FirstGuess;
    TCode Secret;
};

struct TTally {
    std::array<std::uint64_t, AttemptCount> GamesByRow{};
    std::uint64_t TotalRows = 0;
    std::vector<TUnsolvedGame> Unsolved;

    void Add(const TTally& Other) {
        for (std::size_t Row = 0; Row < AttemptCount; ++Row) {
            GamesByRow[Row] += Other.GamesByRow[Row];
        }
        TotalRows += Other.TotalRows;
        Unsolved.insert(Unsolved.end(), Other.Unsolved.begin(), Other.Unsolved.end());
    }
};

std::string FormatCode(TCode Code) {
    std::ostringstream Text;
    Text << '(';
    for (std::uint8_t Position = 0; Position < PositionCount; ++Position) {
        Text << (Position == 0 ? "" : ",") << int{Code[Position]};
    }
    Text << ')';
    return Text.str();
}

void PlayAllSecrets(TCode FirstGuess, const std::array<TCode, CodeCount>& Secrets, TTally& Tally) {
    for (const TCode& Secret : Secrets) {
        const TGameRecord Game = PlayGame(FirstGuess, Secret);
        Tally.TotalRows += Game.RowsPlayed;
        if (Game.Solved) {
            ++Tally.GamesByRow[Game.RowsPlayed - 1];
        } else {
            Tally.Unsolved.push_back({FirstGuess, Secret});
        }
    }
}

// Threads take first guesses one at a time from a shared counter, so uneven games balance out.
TTally PlayEveryGame(unsigned ThreadCount) {
    const auto Codes = ListAllCodes();
    std::atomic<std::size_t> NextFirstGuess{0};
    std::mutex TallyLock;
    TTally Total;
    std::vector<std::thread> Workers;
    for (unsigned Worker = 0; Worker < ThreadCount; ++Worker) {
        Workers.emplace_back([&] {
            TTally Own;
            for (std::size_t Index = NextFirstGuess++; Index < Codes.size();
                 Index = NextFirstGuess++) {
                PlayAllSecrets(Codes[Index], Codes, Own);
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
