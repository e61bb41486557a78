// SPDX-FileCopyrightText: 2026 The Chromakod developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Hundreds of whole games played through the main window with random input — presses of every
// kind on any circle, stray keys, premature Enter, codes with repeated colours, "Новая игра" at
// any moment, either answer to the question — checked after every single event against a model
// of the game and against the rules module.

#include <QApplication>
#include <QTest>
#include <random>

#include "GameDriver.h"
#include "TestSupport.h"
#include "UMain.h"

namespace {

// The program is started with this seed and CodesDrawnAfter is asked about the same one, which is
// how the test foretells each secret and the computer's first guess. The two uses must stay equal.
constexpr unsigned GameSeed = 2024;
// The player's choices come from a generator of their own, so they draw no codes from the game's
// source. The standard fixes mt19937's numbers but not those of the distributions, so another
// standard library may play different games from the same seed.
constexpr std::mt19937::result_type InputSeed = 97;
constexpr int GamesToFinish = 300;
// A bound on the whole run, so a game that never ends fails instead of hanging.
constexpr int MostEvents = 200000;
// Events spent poking at a finished game before starting the next one.
constexpr int EventsAfterGameOver = 3;

// How the random player behaves; the rest of its events press toward its target code.
constexpr double NewGameMidwayChance = 0.004;
// The three percentages are taken in turn from one roll of 0 to 99 in Step: 12 + 4 + 3 = 19, which
// leaves 81 rolls for presses toward the target. Their sum must stay below 100.
constexpr int PressAnywherePercent = 12;
constexpr int StrayKeyPercent = 4;
constexpr int EarlyEnterPercent = 3;
// ChooseTarget tries these chances one after another, so a later one applies to what the earlier
// left: on an open row the secret is aimed at in 0.85 * 0.15, about 13 % of the choices.
constexpr double RepeatedColorTargetChance = 0.15;
constexpr double GuessTheSecretChance = 0.15;
// Secrets the computer needs all six rows for are rare; aim for some so that it wins on row 6.
constexpr double SlowSecretChance = 0.03;
constexpr double PlainLeftPressChance = 0.8;
constexpr int PressKinds = 4;

// Four equal colours are also a code that Enter refuses, so an early Enter on an untouched row
// must bring up the refusal.
const TCode FreshRow{{1, 1, 1, 1}};

// Keys the board has no use for (its own keys are played in the keyboard and soak tests).
const std::vector<std::pair<Qt::Key, Qt::KeyboardModifiers>> StrayKeys = {
    {Qt::Key_Escape, {}},
    {Qt::Key_A, {}},
    {Qt::Key_7, {}},
    {Qt::Key_9, Qt::KeypadModifier},
    {Qt::Key_F1, {}},
    {Qt::Key_Backspace, {}},
    {Qt::Key_Delete, {}},
    {Qt::Key_Space, Qt::ShiftModifier},
    {Qt::Key_Left, Qt::ControlModifier},
};

// The test requires the endings listed in EndingNames to occur, so a new value here goes unchecked
// until it is named there too.
enum class TEnding {
    UserWins,
    Draw,
    ComputerWinsOnRowSix,
    UserStops,
    FoundPlayingOn,
    SixRowsPlayingOn
};

const std::map<TEnding, const char*> EndingNames = {
    {TEnding::UserWins, "user wins"},
    {TEnding::Draw, "draw"},
    {TEnding::ComputerWinsOnRowSix, "computer wins on row 6"},
    {TEnding::UserStops, "user stops after the computer wins"},
    {TEnding::FoundPlayingOn, "user plays on and finds the code"},
    {TEnding::SixRowsPlayingOn, "user plays on through row 6"},
};

// An accepted secret leads from Choosing to Playing. A computer's find answered with Yes leads on
// to PlayingOn, and the other endings lead to Over. A new game returns to Choosing from any phase.
enum class TPhase { Choosing, Playing, PlayingOn, Over };

// What the game should be doing, kept from the events alone.
struct TModel {
    TPhase phase = TPhase::Choosing;
    // Stays true once the game is over, when the phase no longer tells whether the user had played
    // on.
    bool playsOn = false;
    int codesDrawn = 0;  // by the game's random source since it was seeded
    TCode computerCode{};
    // Known from the start of the game, though the game draws it no sooner than the computer's
    // first row.
    TCode firstGuess{};
    // Also the index from 0 of the open row: after two entered rows it is 2, and the third row is
    // open. It may index the guesses only while RowOpen() holds, since after a full game it equals
    // AttemptCount.
    int userRows = 0;
    // Falls behind userRows once the user plays on, because the computer makes no more moves then.
    int computerRows = 0;
    TMoves computerMoves{};
    TScores computerScores{};

    bool RowOpen() const { return phase == TPhase::Playing || phase == TPhase::PlayingOn; }

    TBoardExpectation Board() const {
        return {userRows, computerRows, RowOpen(), phase == TPhase::Over, firstGuess};
    }
};

// The two parts are independent: a refusal or a question answered with Yes has a box and no
// ending, while the endings reached by playing on have no box.
struct TEnterOutcome {
    QString box;  // empty: none
    std::optional<TEnding> ending;
};

// Random play with a check after every event; the first problem stops it.
class TRandomGame {
  public:
    TRandomGame() : input(InputSeed) {}

    // Returns the first problem met, or nothing once enough games have ended.
    QString Play();

    const std::map<TEnding, int>& Endings() const { return endings; }
    int GamesCutShort() const { return gamesCutShort; }

  private:
    // This and the event methods below return an empty text when all is well; the first other text
    // ends Play.
    QString Step();
    QString PressSomewhere();
    QString PressTowardTarget();
    QString PressStrayKey();
    QString PressEnter();
    QString StartNewGame();

    QString PressAndCompare(const QString& name, TPress press, bool takesIt);
    QString CheckEnterBox(const std::vector<TBoxSeen>& boxes, const QString& expected) const;
    QString CheckBoard() const;
    TEnterOutcome ExpectEnter(TCode row, TAnswer answer);
    TEnterOutcome ExpectComputerRow(bool userSolved, TAnswer answer);
    void StartModel(int codesDrawn, TCode secret);
    void ChooseTarget();

    // The distribution includes both its ends, hence bound - 1. The bound must be at least 1, so a
    // list indexed through this must not be empty.
    int Below(int bound) { return std::uniform_int_distribution<int>(0, bound - 1)(input); }
    bool Chance(double p) { return std::bernoulli_distribution(p)(input); }
    // Relies on the values of TPress running from 0 to PressKinds - 1.
    TPress AnyPress() { return TPress(Below(PressKinds)); }

    std::mt19937 input;
    TGamePlayer player;
    TModel model;
    TCode target{};
    QStringList shapeNames;
    int gamesFinished = 0;
    int eventsInOver = 0;
    int gamesCutShort = 0;
    std::map<TEnding, int> endings;
};

QString TRandomGame::Play() {
    // StartProgram seeds the source afresh, so looking ahead before it disturbs nothing.
    const TCode firstSecret = CodesDrawnAfter(GameSeed, 0, 1).front();
    StartProgram(GameSeed);
    for (const auto& [name, look] : TakeSnapshot().looks) {
        if (name.startsWith(QStringLiteral("shp"))) {
            shapeNames << name;
        }
    }
    // The 1 counts the secret that the program has drawn for its first game.
    StartModel(1, firstSecret);
    // Games cut short do not bring the end nearer; they count only in the number of the game
    // reported with a problem.
    for (int event = 1; gamesFinished < GamesToFinish; ++event) {
        if (event > MostEvents) {
            return QStringLiteral("the games do not end");
        }
        const QString problem = Step();
        if (!problem.isEmpty()) {
            return QStringLiteral("game %1, event %2: %3")
                .arg(gamesFinished + gamesCutShort + 1)
                .arg(event)
                .arg(problem);
        }
    }
    return {};
}

// The model of a game just started with `secret`, when the source has given `codesDrawn` codes.
void TRandomGame::StartModel(int codesDrawn, TCode secret) {
    model = TModel{};
    model.codesDrawn = codesDrawn;
    model.computerCode = secret;
    // Looks ahead without counting the code as drawn. With 1 code drawn this is the second; if the
    // game is cut short before a row is played, that same code becomes the next secret, otherwise
    // the next secret is the third.
    model.firstGuess = CodesDrawnAfter(GameSeed, codesDrawn, 1).front();
    // Comes last because the choice depends on the new phase and first guess.
    ChooseTarget();
}

QString TRandomGame::Step() {
    if (model.phase == TPhase::Over) {
        // Three events go to the finished game and the fourth call starts the next one. This is
        // the only way out of Over, so the counter starts from 0 in each game.
        if (++eventsInOver > EventsAfterGameOver) {
            eventsInOver = 0;
            ++gamesFinished;
            return StartNewGame();
        }
    } else if (Chance(NewGameMidwayChance)) {
        ++gamesCutShort;
        return StartNewGame();
    }
    // Each share is subtracted until the roll goes below zero. A roll of 14 becomes 2 after the 12
    // for any circle, then -2 after the 4 for stray keys, so a stray key is pressed.
    int roll = Below(100);
    if ((roll -= PressAnywherePercent) < 0) {
        return PressSomewhere();
    }
    if ((roll -= StrayKeyPercent) < 0) {
        return PressStrayKey();
    }
    if ((roll -= EarlyEnterPercent) < 0) {
        return PressEnter();
    }
    return PressTowardTarget();
}

void TRandomGame::ChooseTarget() {
    if (Chance(RepeatedColorTargetChance)) {
        for (TColor& color : target.Colors) {
            // Colours are numbered from 1. The draws are independent, so the code may also come
            // out without a repeat and is then played like any other.
            color = static_cast<TColor>(Below(ColorCount) + 1);
        }
        return;
    }
    if (model.RowOpen() && Chance(GuessTheSecretChance)) {
        target = model.computerCode;
        return;
    }
    if (model.phase == TPhase::Choosing && Chance(SlowSecretChance)) {
        // If no secret keeps the computer busy until the last row after this first guess, the
        // previous target stays.
        target = SecretFoundOnRow(model.firstGuess, AttemptCount).value_or(target);
        return;
    }
    target = ListAllCodes()[Below(CodeCount)];
}

QString TRandomGame::PressAndCompare(const QString& name, TPress press, bool takesIt) {
    const int steps = press == TPress::DoubleClick ? 2 : 1;
    // The expected window is the present one with a single cell advanced, or unchanged for zero
    // steps, so a press that also alters something elsewhere is caught.
    const TWindowSnapshot expected = WithColorAdvanced(TakeSnapshot(), name, takesIt ? steps : 0);
    player.Press(name, press);
    const TWindowSnapshot after = TakeSnapshot();
    if (after != expected) {
        return name + QStringLiteral(" press changed: ") + DifferencesBetween(expected, after);
    }
    return CheckBoard();
}

QString TRandomGame::PressTowardTarget() {
    // True only in Over, where there is no cell to work on and no circle may react.
    if (!model.RowOpen() && model.phase != TPhase::Choosing) {
        return PressSomewhere();
    }
    const bool choosing = model.phase == TPhase::Choosing;
    const TCode shown =
        choosing ? frmMain->SecretOfUser() : frmMain->GuessesOfUser()[model.userRows];
    std::vector<int> unfinished;
    for (int position = 1; position <= PositionCount; ++position) {
        if (shown[position - 1] != target[position - 1]) {
            unfinished.push_back(position);
        }
    }
    // The cells show the target, so it is entered, even one with repeated colours that is bound to
    // be refused.
    if (unfinished.empty()) {
        return PressEnter();
    }
    // Presses only step colours forward, so a cell past its colour goes round again. With six
    // colours, 5 reaches 2 in three steps, and a double click that jumps over the target costs
    // another round.
    const int position = unfinished[Below(int(unfinished.size()))];
    const QString name =
        choosing ? QStringLiteral("shpUserChoice%1").arg(position)
                 : QStringLiteral("shpComputer%1%2").arg(model.userRows + 1).arg(position);
    return PressAndCompare(name, Chance(PlainLeftPressChance) ? TPress::Left : AnyPress(), true);
}

// Any circle, any button: only the user's secret cells while choosing and the open row's cells
// while playing take it.
QString TRandomGame::PressSomewhere() {
    const QString name = shapeNames[Below(int(shapeNames.size()))];
    const QString openRowPrefix = QStringLiteral("shpComputer%1").arg(model.userRows + 1);
    const bool openRowCell =
        name.startsWith(openRowPrefix) && name.size() == openRowPrefix.size() + 1;
    // While choosing, userRows is 0 and the prefix already names the first row, which is not open
    // yet; hence the RowOpen() test beside the name.
    const bool takesIt =
        (model.phase == TPhase::Choosing && name.startsWith(QStringLiteral("shpUserChoice"))) ||
        (model.RowOpen() && openRowCell);
    return PressAndCompare(name, AnyPress(), takesIt);
}

QString TRandomGame::PressStrayKey() {
    const auto& [key, modifiers] = StrayKeys[Below(int(StrayKeys.size()))];
    const TWindowSnapshot before = TakeSnapshot();
    const std::vector<TBoxSeen> boxes = player.PressKey(key, modifiers);
    const TWindowSnapshot after = TakeSnapshot();
    if (!boxes.empty()) {
        return QStringLiteral("a stray key brought up ") + boxes.front().text;
    }
    if (after != before) {
        return QStringLiteral("a stray key changed: ") + DifferencesBetween(before, after);
    }
    return {};
}

QString TRandomGame::PressEnter() {
    const TAnswer answer = Chance(0.5) ? TAnswer::Yes : TAnswer::No;
    // Must be set before the key is pressed, because a box is answered while PressKey runs. The
    // model gets the same answer, which goes unused if no question comes.
    player.AnswerQuestionsWith(answer);
    // Kept from before ExpectEnter moves the phase: an Enter that ends the game changes the board,
    // while one on a finished game must not.
    const bool wasOver = model.phase == TPhase::Over;
    // Read before the key, which may open the next row. In Over there may be no row at userRows,
    // so an empty code stands in and ExpectEnter does not look at it.
    const TCode row = model.phase == TPhase::Choosing ? frmMain->SecretOfUser()
                      : model.RowOpen()               ? frmMain->GuessesOfUser()[model.userRows]
                                                      : TCode{};
    const TWindowSnapshot before = TakeSnapshot();
    const TEnterOutcome expected = ExpectEnter(row, answer);
    const QString problem = CheckEnterBox(player.PressKey(Qt::Key_Return), expected.box);
    if (!problem.isEmpty()) {
        return problem;
    }
    if (expected.ending) {
        ++endings[*expected.ending];
    }
    if (expected.box == RefusalText || wasOver) {
        // Without a new target a refused code would be entered again and again, since its cells
        // already show it.
        ChooseTarget();
        const TWindowSnapshot after = TakeSnapshot();
        if (after != before) {
            return QStringLiteral("Enter that should do nothing changed: ") +
                   DifferencesBetween(before, after);
        }
        return {};
    }
    // ExpectEnter has already advanced userRows, so this looks at the row just opened: the first
    // after the secret was taken, or the one after the row just entered.
    if (model.RowOpen()) {
        if (frmMain->GuessesOfUser()[model.userRows] != FreshRow) {
            return QStringLiteral("the next row does not start at colour 1");
        }
        ChooseTarget();
    }
    return CheckBoard();
}

QString TRandomGame::CheckEnterBox(const std::vector<TBoxSeen>& boxes,
                                   const QString& expected) const {
    if (expected.isEmpty() != boxes.empty() || boxes.size() > 1) {
        return QStringLiteral("Enter brought up %1 boxes where %2 was due")
            .arg(boxes.size())
            .arg(expected.isEmpty() ? QStringLiteral("none") : expected);
    }
    if (boxes.empty()) {
        return {};
    }
    const TBoxSeen& box = boxes.front();
    if (box.text != expected || box.caption != CaptionText) {
        return QStringLiteral("box \"%1\" captioned \"%2\" instead of \"%3\"")
            .arg(box.text, box.caption, expected);
    }
    // Holds for the boxes that end the game too: the secret may be uncovered only after the box
    // has closed.
    if (!box.secretHidden) {
        return QStringLiteral("the computer's secret showed while \"%1\" was up").arg(box.text);
    }
    if (box.text == PlayOnQuestion && (!box.refusesEscapeAndClose || !box.yesIsDefault)) {
        return QStringLiteral("the question closes without an answer or Yes is not its default");
    }
    return {};
}

// Moves the model over an Enter on `row` and says what should come of it.
TEnterOutcome TRandomGame::ExpectEnter(TCode row, TAnswer answer) {
    if (model.phase == TPhase::Over) {
        return {};
    }
    // The secret and the guesses obey the same rule, and a refusal leaves the model untouched, so
    // the same row stays open.
    if (HasRepeatedColor(row)) {
        return {RefusalText, std::nullopt};
    }
    if (model.phase == TPhase::Choosing) {
        model.phase = TPhase::Playing;
        return {};
    }
    const bool userSolved = GetScore(row, model.computerCode) == SolvedScore;
    ++model.userRows;
    // The computer replies only in Playing; when the user plays on, the row counts for the user
    // alone.
    if (model.phase == TPhase::Playing) {
        return ExpectComputerRow(userSolved, answer);
    }
    if (userSolved || model.userRows == AttemptCount) {
        model.phase = TPhase::Over;
        return {QString(), userSolved ? TEnding::FoundPlayingOn : TEnding::SixRowsPlayingOn};
    }
    return {};
}

TEnterOutcome TRandomGame::ExpectComputerRow(bool userSolved, TAnswer answer) {
    const int row = model.computerRows++;
    // The first move is the random code foreseen at the start; later ones follow from the moves
    // and scores of the rows before, so these must be stored in order.
    const TCode move = row == 0 ? model.firstGuess
                                : RulesComputerMove(row, model.computerMoves, model.computerScores);
    // Only the opening move draws from the random source. A game that reached a row has thus used
    // two codes, one cut short before that just one.
    model.codesDrawn += row == 0 ? 1 : 0;
    model.computerMoves[row] = move;
    model.computerScores[row] = GetScore(move, frmMain->SecretOfUser());
    const bool computerSolved = model.computerScores[row] == SolvedScore;
    const bool lastRow = model.userRows == AttemptCount;
    // Taken as over at first; the branches where play goes on set the phase again.
    model.phase = TPhase::Over;
    // The computer makes its move even after the user has found the code, which is what makes a
    // draw possible.
    if (userSolved) {
        return computerSolved ? TEnterOutcome{DrawText, TEnding::Draw}
                              : TEnterOutcome{UserWinsText, TEnding::UserWins};
    }
    // Tested before the question, because after the last row there is nothing left to play on for.
    if (computerSolved && lastRow) {
        return {ComputerWinsText, TEnding::ComputerWinsOnRowSix};
    }
    if (computerSolved && answer == TAnswer::No) {
        return {PlayOnQuestion, TEnding::UserStops};
    }
    if (computerSolved) {
        model.phase = TPhase::PlayingOn;
        model.playsOn = true;
        // The ending stays open here; ExpectEnter reports it when the user finds the code or runs
        // out of rows.
        return {PlayOnQuestion, std::nullopt};
    }
    // Neither side found the code: after row 6 the game ends without a word.
    model.phase = lastRow ? TPhase::Over : TPhase::Playing;
    return {};
}

// The new game's secret is the next code the random source gives.
QString TRandomGame::StartNewGame() {
    const TCode nextSecret = CodesDrawnAfter(GameSeed, model.codesDrawn, 1).front();
    player.StartNewGame();
    StartModel(model.codesDrawn + 1, nextSecret);
    if (frmMain->SecretOfUser() != FreshRow) {
        return QStringLiteral("the user's secret does not restart at colour 1");
    }
    return CheckBoard();
}

QString TRandomGame::CheckBoard() const {
    QStringList problems = BoardProblems(model.Board());
    // A finished game is expected to report all its moves as used, however early it ended: a win
    // on row 3 leaves userRows at 3 while Moves() must be 6.
    const int moves = model.phase == TPhase::Over ? AttemptCount : model.userRows;
    if (frmMain->Moves() != moves ||
        frmMain->IsChoosingCode() != (model.phase == TPhase::Choosing) ||
        frmMain->IsUserPlayingOn() != model.playsOn) {
        problems << QStringLiteral("state is MoveCount %1, ChoosingCode %2, UserPlaysOn %3")
                        .arg(frmMain->Moves())
                        .arg(frmMain->IsChoosingCode())
                        .arg(frmMain->IsUserPlayingOn());
    }
    if (frmMain->SecretOfComputer() != model.computerCode) {
        problems << QStringLiteral("the computer's secret is not the code drawn for this game");
    }
    // Stops at the rows the computer has played; those after its find are not compared here.
    for (int row = 0; row < model.computerRows; ++row) {
        if (frmMain->GuessesOfComputer()[row] != model.computerMoves[row]) {
            problems << QStringLiteral("computer's row %1 is not the rules' move").arg(row + 1);
        }
    }
    if (QApplication::overrideCursor() != nullptr) {
        problems << QStringLiteral("the hourglass stayed");
    }
    return problems.join(QStringLiteral("; "));
}

}  // namespace

class GameRandomTest : public QObject {
    Q_OBJECT

  private slots:
    void randomGamesKeepEveryRule() {
        TRandomGame game;
        const QString problem = game.Play();
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
        // The run means little unless it met every way a game can end.
        for (const auto& [ending, name] : EndingNames) {
            // PressEnter adds an ending to the map when it first occurs, so a missing entry means
            // it never came up. A change to the seeds or chances can make a rare ending vanish and
            // fail the test here.
            const auto count = game.Endings().find(ending);
            QVERIFY2(count != game.Endings().end(), name);
            qInfo("%s: %d", name, count->second);
        }
        QVERIFY(game.GamesCutShort() > 0);
        qInfo("games cut short by \"Новая игра\": %d", game.GamesCutShort());
    }
};

QTEST_MAIN(GameRandomTest)
#include "tst_game_random.moc"
