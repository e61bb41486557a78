// SPDX-FileCopyrightText: 2026 The Chromakod developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The longest wait a player has in a game: the Enter that plays the second row after the
// computer's first guess drew 3 white and 0 grey pegs, the first-row answer after which the
// computer's search takes longest. Timed from the key press to the next row being shown and
// painted, on the real main window (Qt's offscreen platform) with a fixed random seed.

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <chrono>
#include <optional>

#include "Random.h"
#include "Shape.h"
#include "TestSupport.h"
#include "UComputerMoves.h"
#include "UMain.h"

namespace {

constexpr unsigned Seed = 1;
constexpr TScore SlowestFirstScore{3, 0};
constexpr int FirstRow = 0;
constexpr int SecondRow = 1;

struct TScenario {
    TCode userSecret{};
    TCode firstGuess{};
    TCode secondGuess{};
};

// What the game will draw from the seeded source: the computer's secret when the game starts,
// then its first guess at the first Enter of a row.
struct TDraws {
    TCode computerSecret;
    TCode computerFirstGuess;
};

TDraws ReplayDraws() {
    RandSeed(Seed);
    TDraws draws{};
    draws.computerSecret = MakeRandomCode();
    draws.computerFirstGuess = MakeRandomCode();
    return draws;
}

// The computer's history after the slowest first row.
void SlowestFirstRow(TMoves& moves, TScores& scores) {
    moves[FirstRow] = ReplayDraws().computerFirstGuess;
    scores[FirstRow] = SlowestFirstScore;
}

// A secret that scores the computer's first guess 3 white, 0 grey, and that its second guess
// does not find (a win would stop the game with a question); two guesses of the user's that do
// not find the computer's secret.
std::optional<TScenario> SlowestScenario() {
    const TDraws draws = ReplayDraws();
    TMoves moves{};
    TScores scores{};
    SlowestFirstRow(moves, scores);
    const TCode computerSecond = ComputerMove(SecondRow, moves, scores);
    TScenario scenario;
    bool secretFound = false;
    for (const TCode& code : ListAllCodes()) {
        if (GetScore(draws.computerFirstGuess, code) == SlowestFirstScore &&
            code != computerSecond) {
            scenario.userSecret = code;
            secretFound = true;
            break;
        }
    }
    int guesses = 0;
    for (const TCode& code : ListAllCodes()) {
        if (code == draws.computerSecret) {
            continue;
        }
        (guesses == 0 ? scenario.firstGuess : scenario.secondGuess) = code;
        if (++guesses == 2) {
            break;
        }
    }
    return secretFound ? std::optional(scenario) : std::nullopt;
}

void Press(const QString& shapeName) {
    TShape* shape = frmMain->Client()->findChild<TShape*>(shapeName);
    const QPointF centre(TShape::Size / 2.0, TShape::Size / 2.0);
    QMouseEvent press(QEvent::MouseButtonPress, centre, shape->mapToGlobal(centre), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(shape, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, centre, shape->mapToGlobal(centre),
                        Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(shape, &release);
}

// Each press moves a cell one colour on, 6 wrapping round to 1.
void PressUntil(const QString& shapeName, TColor from, TColor to) {
    for (int presses = (to - from + ColorCount) % ColorCount; presses > 0; --presses) {
        Press(shapeName);
    }
}

QString UserSecretCellName(int position) {
    return QStringLiteral("shpUserChoice") + QString::number(position + 1);
}

QString GuessCellName(int row, int position) {
    return QStringLiteral("shpComputer") + QString::number(row + 1) + QString::number(position + 1);
}

void PressEnter() {
    QKeyEvent key(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QCoreApplication::sendEvent(frmMain, &key);
}

void EnterGuess(int row, TCode guess) {
    for (int position = 0; position < PositionCount; ++position) {
        PressUntil(GuessCellName(row, position), frmMain->GuessesOfUser()[row][position],
                   guess[position]);
    }
}

// A new game played up to the second row, its guess entered and waiting for Enter.
void PlayUpToSecondRow(const TScenario& scenario) {
    RandSeed(Seed);
    frmMain->mnNewGameClick();
    for (int position = 0; position < PositionCount; ++position) {
        PressUntil(UserSecretCellName(position), frmMain->SecretOfUser()[position],
                   scenario.userSecret[position]);
    }
    PressEnter();
    EnterGuess(FirstRow, scenario.firstGuess);
    PressEnter();
    EnterGuess(SecondRow, scenario.secondGuess);
    QCoreApplication::processEvents();
}

void BM_EnterAfterSlowestFirstRow(benchmark::State& state) {
    const std::optional<TScenario> scenario = SlowestScenario();
    if (!scenario) {
        state.SkipWithError("no secret gives the computer's first guess 3 white, 0 grey");
        return;
    }
    for (auto _ : state) {
        PlayUpToSecondRow(*scenario);
        const auto start = std::chrono::steady_clock::now();
        PressEnter();
        QCoreApplication::processEvents();
        const auto end = std::chrono::steady_clock::now();
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
    }
    if (frmMain->ScoresOfComputer()[FirstRow] != SlowestFirstScore ||
        frmMain->Moves() != SecondRow + 1) {
        state.SkipWithError("the game did not go as arranged");
    }
}
BENCHMARK(BM_EnterAfterSlowestFirstRow)->UseManualTime()->Unit(benchmark::kMillisecond);

// The same row's search alone, so the table shows what the window adds to it.
void BM_SearchOfThatRow(benchmark::State& state) {
    TMoves moves{};
    TScores scores{};
    SlowestFirstRow(moves, scores);
    for (auto _ : state) {
        benchmark::DoNotOptimize(ComputerMove(SecondRow, moves, scores));
    }
}
BENCHMARK(BM_SearchOfThatRow)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    benchmark::Initialize(&argc, argv);
    StartProgram(Seed);
    QCoreApplication::processEvents();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
