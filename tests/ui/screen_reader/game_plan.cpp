// SPDX-FileCopyrightText: 2026 The Chromakod developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What a game that the program starts with CHROMAKOD_SEED=SEED will do, for the screen-reader
// tests to reach each of its endings: the computer's secret on the first line, then for each
// row from 1 to 6 a secret of the user's that the computer finds on exactly that row. Codes
// are colour numbers, "1234"; a row no secret ends on says "-".
//
// usage: game_plan SEED

#include <cstdio>
#include <cstdlib>
#include <string>

#include "GameReplay.h"
#include "Random.h"
#include "UComputerMoves.h"

namespace {

std::string Digits(const TCode& code) {
    std::string digits;
    for (TColor color : code.Colors) {
        digits += static_cast<char>('0' + color);
    }
    return digits;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fputs("usage: game_plan SEED\n", stderr);
        return 2;
    }
    // The draws of a new game: the computer's secret, then its first guess.
    RandSeed(std::strtoull(argv[1], nullptr, 10));
    const TCode secret = MakeRandomCode();
    const TCode firstGuess = MakeRandomCode();
    std::printf("%s\n", Digits(secret).c_str());
    for (int row = 1; row <= AttemptCount; ++row) {
        std::string found = "-";
        for (const TCode& code : ListAllCodes()) {
            const TGameRecord game = PlayGame(firstGuess, code);
            if (game.Solved && game.RowsPlayed == row) {
                found = Digits(code);
                break;
            }
        }
        std::printf("%s\n", found.c_str());
    }
    return 0;
}
