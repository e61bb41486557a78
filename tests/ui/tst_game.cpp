// SPDX-FileCopyrightText: 2026 The Chromakod developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Whole games played through the main window: setting the secret, guessing row by row, the
// refusals, every ending with its message, pegs, presses and keys, and starting again.

#include <QMenuBar>
#include <QTest>
#include <cstdlib>

#include "GameDriver.h"
#include "Palette.h"
#include "Shape.h"
#include "TestSupport.h"
#include "UMain.h"

namespace {

// Expected values such as the computer's first guess and the next secret are computed from this
// number too, so the games and the expectations change together when it changes.
constexpr unsigned Seed = 11;

// Late enough that the computer asks nothing while the tests set up their rows.
constexpr int ComputerRowForSetups = 5;

// The four equal colours the secret cells show before a press. As a code it repeats a colour, so
// sending it as it stands is refused. After a new game the user's secret must read as this again.
const TCode Untouched{{1, 1, 1, 1}};

// Points of a game that ReachStage can bring the window to. PlayingOn means the computer won on
// row 1 and the user went on. Over means the user found the code on row 1.
enum class TStage { Choosing, FirstRow, ThirdRow, PlayingOn, Over };

// Searches for a secret that the computer, opening with the seed's first guess, needs exactly this
// many rows to find. Tests use it to decide when the computer wins.
TCode UserSecretFoundOnRow(int row) {
    const std::optional<TCode> secret = SecretFoundOnRow(ComputerFirstGuess(Seed), row);
    if (!secret) {
        // qFatal ends the whole run, so the dereference below is not reached with an empty
        // optional.
        qFatal("the computer finds no secret on row %d", row);
    }
    return *secret;
}

// The user's board holds the computer's guesses and their pegs; the user's secret row is apart.
bool OnUserBoard(const QString& name) {
    // "shpUserChoice" itself begins with "shpUser", so the prefix alone would let the secret row
    // in. "shpUser21" passes both tests, "shpUserChoice1" fails the second.
    return name.startsWith(QStringLiteral("shpUser")) &&
           !name.startsWith(QStringLiteral("shpUserChoice"));
}

// Copies just the user's board, so two results can be compared with == while the computer's board
// goes on changing between them.
TWindowSnapshot UserBoardOf(const TWindowSnapshot& snapshot) {
    TWindowSnapshot board;
    for (const auto& [name, look] : snapshot.looks) {
        if (OnUserBoard(name)) {
            board.looks[name] = look;
        }
    }
    // The record of the computer's moves and scores is compared along with the circles, so a
    // further move that left no mark on the board would still show up as a difference.
    board.computerMoves = snapshot.computerMoves;
    board.computerScores = snapshot.computerScores;
    return board;
}

}  // namespace

// Qt Test stores table cells as QVariant, so these types must be known to the meta-type system
// before addColumn and QFETCH can use them. The macro has to stand outside any namespace.
Q_DECLARE_METATYPE(TStage)
Q_DECLARE_METATYPE(TPress)
Q_DECLARE_METATYPE(TAnswer)

class GameTest : public QObject {
    Q_OBJECT

  private slots:
    // Qt Test runs the private slots as tests. It calls the slot with the _data suffix first, then
    // runs its partner once for each row of the table.
    void refusalsLeaveEverythingAsItWas_data();
    void refusalsLeaveEverythingAsItWas();
    void endings_data();
    void endings();
    void pegsShowTheScore_data();
    void pegsShowTheScore();
    void pressesOnCircles_data();
    void pressesOnCircles();
    void keys_data();
    void keys();
    void altTapLeavesEnterToTheBoard_data();
    void altTapLeavesEnterToTheBoard();
    void pressesQueuedDuringARowActAfterIt_data();
    void pressesQueuedDuringARowActAfterIt();
    void newGameStartsAgainFromAnyStage_data();
    void newGameStartsAgainFromAnyStage();
    // Not a check: with CHROMAKOD_SCREENSHOT_DIR set, saves a finished game for the docs.
    void screenshot();

  private:
    // These helpers are not slots, so Qt Test does not run them as tests. By default a failed
    // check inside one returns from the helper alone: the failure is recorded, but the calling
    // test carries on.
    TBoardExpectation ReachStage(TStage stage);
    void CheckBoard(const TBoardExpectation& expected);
    void CheckOnlyBox(const std::vector<TBoxSeen>& boxes, const QString& text);

    // One GameTest object serves the whole run, so the tests share this player. Each test
    // therefore starts the program again, directly or through ReachStage, before using it.
    TGamePlayer player;
};

// Every stage starts from the same seed, so the computer's secret and first guess are known.
TBoardExpectation GameTest::ReachStage(TStage stage) {
    StartProgram(Seed);
    const TCode firstGuess = ComputerFirstGuess(Seed);
    // In order: rows played by the user, rows answered by the computer, whether a row is open,
    // whether the computer's secret shows, and the computer's first guess.
    TBoardExpectation board{0, 0, false, false, firstGuess};
    if (stage == TStage::Choosing) {
        // Returns before any press, so the secret cells are still untouched when the test takes
        // over.
        return board;
    }
    // Playing on needs the computer to win first: the user's secret is its first guess.
    const bool playOn = stage == TStage::PlayingOn;
    // In the other stages the computer would need five rows and at most two are played, so it
    // cannot win during the setup and no question comes up.
    player.ChooseSecret(playOn ? firstGuess : UserSecretFoundOnRow(ComputerRowForSetups));
    player.PressEnter();
    const TCode secret = frmMain->SecretOfComputer();
    // The number of rows to finish; the next one is then open. ThirdRow needs 2, FirstRow 0,
    // PlayingOn and Over 1 each.
    const int rows = stage == TStage::ThirdRow ? 2 : stage == TStage::FirstRow ? 0 : 1;
    // Must be set before the rows are played, because the question appears while Enter is being
    // handled. Only PlayingOn meets it, on row 1, and Yes keeps that game going.
    player.AnswerQuestionsWith(TAnswer::Yes);
    for (int row = 1; row <= rows; ++row) {
        // For Over the right code on row 1 ends the game at once. The other stages send guesses
        // that miss, which leaves the next row open.
        player.EnterGuess(row, stage == TStage::Over ? secret : WrongGuess(row, secret));
        player.PressEnter();
    }
    // The computer answers every row played here, even in PlayingOn, where its winning row 1 is
    // also the user's only finished row.
    board.userRows = board.computerRows = rows;
    board.rowOpen = stage != TStage::Over;
    board.secretShown = stage == TStage::Over;
    // Confirms the setup itself, so that a test does not start from a stage that was not reached.
    CheckBoard(board);
    return board;
}

// Joins the differences BoardProblems finds into one message, so a failure shows more than the
// first mismatch.
void GameTest::CheckBoard(const TBoardExpectation& expected) {
    const QStringList problems = BoardProblems(expected);
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QStringLiteral("; "))));
}

void GameTest::CheckOnlyBox(const std::vector<TBoxSeen>& boxes, const QString& text) {
    // Must come first: QCOMPARE leaves the helper on a mismatch, and front() on an empty vector is
    // undefined. It also fails when a second box followed the first.
    QCOMPARE(boxes.size(), std::size_t{1});
    const TBoxSeen& box = boxes.front();
    QCOMPARE(box.text, text);
    QCOMPARE(box.caption, CaptionText);
    QVERIFY2(box.secretHidden, "the computer's secret showed while the box was up");
    // The embedded face at Windows' dialog size, whatever font the desktop names for boxes.
    QCOMPARE(box.fonts, QStringList{QStringLiteral("Chromakod Tahoma 11")});
    // The text starts at the box's margin, and where the box is as wide as its text needs, it
    // ends at the same margin from the right edge (a glyph's side bearing apart).
    QVERIFY2(std::abs(box.textLeft - box.layoutMargin) <= 1,
             qPrintable(QStringLiteral("text %1 px from the left edge, margin %2")
                            .arg(box.textLeft)
                            .arg(box.layoutMargin)));
    // In a wider box the right gap only has to exceed the left one: 12 and 40 px pass. In a fitted
    // box they may differ by 2 px at most, so 12 and 15 fail.
    if (box.widerThanText) {
        QVERIFY(box.textRight > box.textLeft);
    } else {
        QVERIFY2(std::abs(box.textRight - box.textLeft) <= 2,
                 qPrintable(
                     QStringLiteral("margins %1 and %2 px").arg(box.textLeft).arg(box.textRight)));
    }
    // The question needs a real answer, so Escape and the close button must not dismiss it. The
    // other boxes only inform and carry a single OK.
    if (text == PlayOnQuestion) {
        QCOMPARE(box.buttons, QMessageBox::Yes | QMessageBox::No);
        QVERIFY(box.yesIsDefault);
        QVERIFY2(box.refusesEscapeAndClose, "the question closed without an answer");
    } else {
        // Wrapped in the flags type because QCOMPARE needs both sides to have the same type.
        QCOMPARE(box.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    }
}

// Each input repeats a colour, which makes it refusable both as a secret and as a guess. Return
// and the keypad Enter are different keys in Qt, so both are tried.
void GameTest::refusalsLeaveEverythingAsItWas_data() {
    QTest::addColumn<TStage>("stage");
    QTest::addColumn<TCode>("input");
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    const Qt::KeyboardModifiers none;
    QTest::newRow("secret with a repeated colour")
        << TStage::Choosing << TCode{{2, 3, 2, 4}} << int(Qt::Key_Return) << none;
    QTest::newRow("secret untouched right after a new game")
        << TStage::Choosing << Untouched << int(Qt::Key_Return) << none;
    QTest::newRow("repeated secret sent with the keypad Enter")
        << TStage::Choosing << TCode{{5, 6, 6, 1}} << int(Qt::Key_Enter)
        << Qt::KeyboardModifiers(Qt::KeypadModifier);
    QTest::newRow("first row untouched right after confirming the secret")
        << TStage::FirstRow << Untouched << int(Qt::Key_Return) << none;
    QTest::newRow("guess with a repeated colour")
        << TStage::FirstRow << TCode{{1, 2, 3, 1}} << int(Qt::Key_Return) << none;
    QTest::newRow("guess with a repeated colour on the third row")
        << TStage::ThirdRow << TCode{{4, 4, 5, 6}} << int(Qt::Key_Return) << none;
    QTest::newRow("repeated guess sent with the keypad Enter")
        << TStage::ThirdRow << TCode{{3, 2, 6, 2}} << int(Qt::Key_Enter)
        << Qt::KeyboardModifiers(Qt::KeypadModifier);
    QTest::newRow("guess with a repeated colour while playing on")
        << TStage::PlayingOn << TCode{{6, 5, 4, 6}} << int(Qt::Key_Return) << none;
}

void GameTest::refusalsLeaveEverythingAsItWas() {
    QFETCH(TStage, stage);
    QFETCH(TCode, input);
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    const TBoardExpectation board = ReachStage(stage);
    const bool choosing = stage == TStage::Choosing;
    // The open row follows the last finished one: after two rows it is 3. While choosing it comes
    // to 1 and merely picks a valid code further down.
    const int row = board.userRows + 1;
    choosing ? player.ChooseSecret(input) : player.EnterGuess(row, input);

    // Taken after the cells are set, so the refusal must also keep the wrong input on screen
    // instead of resetting it.
    const TWindowSnapshot before = TakeSnapshot();
    CheckOnlyBox(player.PressKey(Qt::Key(key), modifiers), RefusalText);
    const TWindowSnapshot after = TakeSnapshot();
    QVERIFY2(after == before, qPrintable(DifferencesBetween(before, after)));

    // The user corrects the cells and is let through.
    const TCode valid = WrongGuess(row, frmMain->SecretOfComputer());
    // Proves that a refusal does not lock the game. The same code serves as a secret or as a
    // guess, since both need four different colours.
    choosing ? player.ChooseSecret(valid) : player.EnterGuess(row, valid);
    QVERIFY(player.PressEnter().empty());
    QCOMPARE(frmMain->IsChoosingCode(), false);
    // Confirming a secret is not a move, so the count stays 0. A corrected guess on the third row
    // makes it 3.
    QCOMPARE(int(frmMain->Moves()), choosing ? 0 : row);
}

// The length of boxPerRow also sets how many rows are played. Once the user plays on, no closing
// box follows, whether the code is found or not, so those entries stay empty.
void GameTest::endings_data() {
    QTest::addColumn<int>("computerFindsOnRow");
    QTest::addColumn<int>("userFindsOnRow");  // 0: never
    QTest::addColumn<TAnswer>("answer");
    QTest::addColumn<QStringList>("boxPerRow");  // "" where no box appears
    QTest::addColumn<int>("rowsAnsweredByComputer");

    const QString none;
    QTest::newRow("user wins on row 1") << 3 << 1 << TAnswer::No << QStringList{UserWinsText} << 1;
    QTest::newRow("user wins on row 4 before the computer")
        << 5 << 4 << TAnswer::No << QStringList{none, none, none, UserWinsText} << 4;
    QTest::newRow("draw on row 1") << 1 << 1 << TAnswer::No << QStringList{DrawText} << 1;
    QTest::newRow("draw on row 3")
        << 3 << 3 << TAnswer::No << QStringList{none, none, DrawText} << 3;
    QTest::newRow("draw on row 6")
        << 6 << 6 << TAnswer::No << QStringList{none, none, none, none, none, DrawText} << 6;
    // Row 6 is the last, so there is nothing left to play on with and the plain message replaces
    // the question.
    QTest::newRow("computer wins on row 6 and asks nothing")
        << 6 << 0 << TAnswer::No << QStringList{none, none, none, none, none, ComputerWinsText}
        << 6;
    QTest::newRow("computer wins on row 2, the user stops")
        << 2 << 0 << TAnswer::No << QStringList{none, PlayOnQuestion} << 2;
    QTest::newRow("computer wins on row 5, the user stops")
        << 5 << 0 << TAnswer::No << QStringList{none, none, none, none, PlayOnQuestion} << 5;
    QTest::newRow("computer wins on row 1, the user plays on and finds the code on row 3")
        << 1 << 3 << TAnswer::Yes << QStringList{PlayOnQuestion, none, none} << 1;
    QTest::newRow("computer wins on row 4, the user plays on and finds the code on row 6")
        << 4 << 6 << TAnswer::Yes << QStringList{none, none, none, PlayOnQuestion, none, none} << 4;
    QTest::newRow("computer wins on row 2, the user plays on and never finds the code")
        << 2 << 0 << TAnswer::Yes << QStringList{none, PlayOnQuestion, none, none, none, none} << 2;
}

void GameTest::endings() {
    QFETCH(int, computerFindsOnRow);
    QFETCH(int, userFindsOnRow);
    QFETCH(TAnswer, answer);
    QFETCH(QStringList, boxPerRow);
    QFETCH(int, rowsAnsweredByComputer);
    StartProgram(Seed);
    const TCode firstGuess = ComputerFirstGuess(Seed);
    player.ChooseSecret(UserSecretFoundOnRow(computerFindsOnRow));
    QVERIFY(player.PressEnter().empty());
    // Set before the first guess, since the question comes up inside PressEnter on the row where
    // the computer wins.
    player.AnswerQuestionsWith(answer);

    const TCode secret = frmMain->SecretOfComputer();
    const int lastRow = int(boxPerRow.size());
    // Stays empty until the user starts playing on; from then on it holds the board that must not
    // change.
    std::optional<TWindowSnapshot> frozenUserBoard;
    for (int row = 1; row <= lastRow; ++row) {
        // Rows count from 1, so a userFindsOnRow of 0 matches none of them and every guess misses.
        player.EnterGuess(row, row == userFindsOnRow ? secret : WrongGuess(row, secret));
        const std::vector<TBoxSeen> boxes = player.PressEnter();
        const QString expectedBox = boxPerRow[row - 1];
        if (expectedBox.isEmpty()) {
            // The message may be built even when the check passes, so front() is guarded against
            // an empty vector.
            QVERIFY2(boxes.empty(), qPrintable(boxes.empty() ? QString() : boxes.front().text));
        } else {
            CheckOnlyBox(boxes, expectedBox);
        }
        const bool over = row == lastRow;
        // The computer's count stops at its last answer while the user's goes on. If it won on row
        // 2 and the user is on row 5, the expectation is 5 and 2 with the row after still open.
        CheckBoard({row, std::min(row, rowsAnsweredByComputer), !over, over, firstGuess});
        // A finished game reports the full number of attempts however early it ended, so a win on
        // row 1 does not read as 1.
        QCOMPARE(int(frmMain->Moves()), over ? int(AttemptCount) : row);
        // The flag turns on with the row the computer wins on and stays on after the game ends.
        // With the answer No it must stay off throughout.
        QCOMPARE(frmMain->IsUserPlayingOn(), answer == TAnswer::Yes && row >= computerFindsOnRow);

        const TWindowSnapshot userBoard = UserBoardOf(TakeSnapshot());
        // The first board is stored on the row where playing on begins, and comparing starts one
        // row later. With a computer win on row 2, rows 3 to 6 are checked.
        if (frozenUserBoard) {
            QVERIFY2(userBoard == *frozenUserBoard,
                     qPrintable(DifferencesBetween(*frozenUserBoard, userBoard)));
        } else if (frmMain->IsUserPlayingOn()) {
            frozenUserBoard = userBoard;
        }
    }
}

// Four different colours out of six mean two codes share at least two, so gray and white add up to
// 2, 3 or 4. Gray 3 with white 1 cannot occur: the fourth colour has no other place to be. That
// leaves these eleven scores.
void GameTest::pegsShowTheScore_data() {
    QTest::addColumn<int>("gray");
    QTest::addColumn<int>("white");
    QTest::addColumn<QStringList>("pegs");  // top-left, top-right, bottom-left, bottom-right
    const QString g = QStringLiteral("gray");
    const QString w = QStringLiteral("white");
    const QString h = QStringLiteral("hidden");
    QTest::newRow("gray 1, white 2") << 1 << 2 << QStringList{g, w, w, h};
    QTest::newRow("gray 0, white 2") << 0 << 2 << QStringList{w, w, h, h};
    QTest::newRow("gray 0, white 3") << 0 << 3 << QStringList{w, w, w, h};
    QTest::newRow("gray 0, white 4") << 0 << 4 << QStringList{w, w, w, w};
    QTest::newRow("gray 1, white 1") << 1 << 1 << QStringList{g, w, h, h};
    QTest::newRow("gray 1, white 3") << 1 << 3 << QStringList{g, w, w, w};
    QTest::newRow("gray 2, white 0") << 2 << 0 << QStringList{g, g, h, h};
    QTest::newRow("gray 2, white 1") << 2 << 1 << QStringList{g, g, w, h};
    QTest::newRow("gray 2, white 2") << 2 << 2 << QStringList{g, g, w, w};
    QTest::newRow("gray 3, white 0") << 3 << 0 << QStringList{g, g, g, h};
    QTest::newRow("gray 4, white 0") << 4 << 0 << QStringList{g, g, g, g};
}

void GameTest::pegsShowTheScore() {
    QFETCH(int, gray);
    QFETCH(int, white);
    QFETCH(QStringList, pegs);
    ReachStage(TStage::FirstRow);
    // White comes first here, the reverse of the table's columns.
    const TScore score{std::uint8_t(white), std::uint8_t(gray)};
    const auto codes = ListAllCodes();
    // The secret depends on the seed, so the guess is looked up by its score instead of being
    // written down. For gray 4 it is the secret itself, and the pegs must show although the game
    // ends.
    const auto guess = std::find_if(codes.begin(), codes.end(), [score](TCode code) {
        return GetScore(code, frmMain->SecretOfComputer()) == score;
    });
    QVERIFY(guess != codes.end());
    player.EnterGuess(1, *guess);
    player.PressEnter();

    for (int peg = 1; peg <= PositionCount; ++peg) {
        // The first digit is the row and the second the peg, so this visits shpComputerRes11 to
        // shpComputerRes14. Pegs count from 1, the list from 0.
        const TShape* shape = FindShape(QStringLiteral("shpComputerRes1%1").arg(peg));
        const QString& look = pegs[peg - 1];
        QCOMPARE(shape->isVisible(), look != QStringLiteral("hidden"));
        // A hidden peg's colour does not matter, so it is not checked.
        if (shape->isVisible()) {
            QCOMPARE(shape->BrushColor(),
                     look == QStringLiteral("gray") ? GrayPegColor : WhitePegColor);
        }
    }
}

// colorsAdvanced is the total over all presses, not the step of one. Zero means that nothing in
// the window may change.
void GameTest::pressesOnCircles_data() {
    QTest::addColumn<TStage>("stage");
    QTest::addColumn<QString>("target");
    QTest::addColumn<TPress>("press");
    QTest::addColumn<int>("times");
    QTest::addColumn<int>("colorsAdvanced");
    const auto row = [](const char* name, TStage stage, const char* target, TPress press, int times,
                        int advanced) {
        QTest::newRow(name) << stage << QString::fromLatin1(target) << press << times << advanced;
    };
    using enum TStage;
    using enum TPress;
    row("left press on a secret cell", Choosing, "shpUserChoice2", Left, 1, 1);
    row("right press on a secret cell", Choosing, "shpUserChoice3", Right, 1, 1);
    row("middle press on a secret cell", Choosing, "shpUserChoice4", Middle, 1, 1);
    row("double-click on a secret cell", Choosing, "shpUserChoice1", DoubleClick, 1, 2);
    // Six steps through six colours end on the starting colour, which tests the wrap-around.
    row("six presses bring a secret cell round", Choosing, "shpUserChoice2", Left, 6, 6);
    row("hidden first-row cell while choosing", Choosing, "shpComputer11", Left, 1, 0);
    row("secret cell once the secret is confirmed", FirstRow, "shpUserChoice1", Left, 1, 0);
    row("left press on the open row", FirstRow, "shpComputer13", Left, 1, 1);
    row("right press on the open row", ThirdRow, "shpComputer34", Right, 1, 1);
    row("middle press on the open row", ThirdRow, "shpComputer31", Middle, 1, 1);
    row("double-click on the open row", ThirdRow, "shpComputer32", DoubleClick, 1, 2);
    // Each double-click counts as two presses, so four give 8 steps: once round the six colours
    // and two further.
    row("four double-clicks on the open row", ThirdRow, "shpComputer33", DoubleClick, 4, 8);
    row("cell of an earlier row", ThirdRow, "shpComputer21", Left, 1, 0);
    row("double-click on the first row", ThirdRow, "shpComputer14", DoubleClick, 1, 0);
    row("hidden cell of a later row", ThirdRow, "shpComputer41", Left, 1, 0);
    row("cell on the user's board", ThirdRow, "shpUser21", Left, 1, 0);
    row("score peg", ThirdRow, "shpComputerRes11", Right, 1, 0);
    row("computer's secret cell", ThirdRow, "shpComputerChoice2", Left, 1, 0);
    row("open row while playing on", PlayingOn, "shpComputer24", Left, 1, 1);
    row("last row played after the game is over", Over, "shpComputer12", Left, 1, 0);
    row("hidden next row after the game is over", Over, "shpComputer21", Left, 1, 0);
    row("secret cell after the game is over", Over, "shpUserChoice3", DoubleClick, 1, 0);
}

void GameTest::pressesOnCircles() {
    QFETCH(TStage, stage);
    QFETCH(QString, target);
    QFETCH(TPress, press);
    QFETCH(int, times);
    QFETCH(int, colorsAdvanced);
    ReachStage(stage);
    // Built from the state before the presses with only the target moved on, so comparing whole
    // snapshots also catches a change to any other circle.
    const TWindowSnapshot expected = WithColorAdvanced(TakeSnapshot(), target, colorsAdvanced);
    for (int i = 0; i < times; ++i) {
        player.Press(target, press);
    }
    const TWindowSnapshot after = TakeSnapshot();
    QVERIFY2(after == expected, qPrintable(DifferencesBetween(expected, after)));
}

// Keys that do not act must leave the window exactly as it was. Those that do must have the effect
// of Enter at that stage.
void GameTest::keys_data() {
    QTest::addColumn<TStage>("stage");
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<bool>("acts");
    const auto row = [](const char* name, TStage stage, Qt::Key key,
                        Qt::KeyboardModifiers modifiers, bool acts) {
        QTest::newRow(name) << stage << int(key) << modifiers << acts;
    };
    using enum TStage;
    const Qt::KeyboardModifiers none;
    const Qt::KeyboardModifiers keypad = Qt::KeypadModifier;
    row("Return confirms the secret", Choosing, Qt::Key_Return, none, true);
    row("keypad Enter confirms the secret", Choosing, Qt::Key_Enter, keypad, true);
    row("Shift+Return confirms the secret", Choosing, Qt::Key_Return, Qt::ShiftModifier, true);
    row("Escape while choosing", Choosing, Qt::Key_Escape, none, false);
    row("Return plays the open row", FirstRow, Qt::Key_Return, none, true);
    row("keypad Enter plays the open row", FirstRow, Qt::Key_Enter, keypad, true);
    row("Ctrl+keypad Enter plays the open row", FirstRow, Qt::Key_Enter,
        keypad | Qt::ControlModifier, true);
    row("Escape on the open row", FirstRow, Qt::Key_Escape, none, false);
    row("letter on the open row", FirstRow, Qt::Key_A, none, false);
    row("digit past the colours on the open row", FirstRow, Qt::Key_7, none, false);
    row("F1 on the open row", FirstRow, Qt::Key_F1, none, false);
    row("Backspace on the open row", FirstRow, Qt::Key_Backspace, none, false);
    row("Return after the game is over", Over, Qt::Key_Return, none, false);
    row("keypad Enter after the game is over", Over, Qt::Key_Enter, keypad, false);
    row("Space after the game is over", Over, Qt::Key_Space, none, false);
    row("colour digit after the game is over", Over, Qt::Key_2, none, false);
}

void GameTest::keys() {
    QFETCH(TStage, stage);
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(bool, acts);
    TBoardExpectation board = ReachStage(stage);
    // Valid input waiting, so that a key that acts has something to act on.
    if (stage == TStage::Choosing) {
        // The computer would need five rows for this secret, so confirming it leads to no early
        // win.
        player.ChooseSecret(UserSecretFoundOnRow(ComputerRowForSetups));
    } else if (board.rowOpen) {
        player.EnterGuess(board.userRows + 1, WrongGuess(1, frmMain->SecretOfComputer()));
    }

    const TWindowSnapshot before = TakeSnapshot();
    // The waiting input is valid, so no box may appear, whether the key acts or not.
    QVERIFY(player.PressKey(Qt::Key(key), modifiers).empty());
    const TWindowSnapshot after = TakeSnapshot();
    if (!acts) {
        QVERIFY2(after == before, qPrintable(DifferencesBetween(before, after)));
        return;
    }
    // Confirming the secret finishes no row, so the counts from ReachStage stay 0. Playing the
    // first row raises both to 1. Either way a row is open afterwards.
    if (stage == TStage::Choosing) {
        QVERIFY(!frmMain->IsChoosingCode());
    } else {
        board.userRows = board.computerRows = 1;
    }
    board.rowOpen = true;
    CheckBoard(board);
}

// Alt alone, or the Alt of a chord the desktop keeps for itself, must not move the keyboard to
// the menu bar, where the next Enter would open "Игра" and a second one start a new game.
void GameTest::altTapLeavesEnterToTheBoard_data() {
    QTest::addColumn<int>("altKey");
    QTest::newRow("Alt") << int(Qt::Key_Alt);
    QTest::newRow("Meta") << int(Qt::Key_Meta);
}

void GameTest::altTapLeavesEnterToTheBoard() {
    QFETCH(int, altKey);
    TBoardExpectation board = ReachStage(TStage::FirstRow);
    // A valid guess is waiting, so a Return that reaches the board has a visible effect.
    player.EnterGuess(1, WrongGuess(1, frmMain->SecretOfComputer()));
    // Through the window, as the keyboard delivers keys: to whichever widget has the focus.
    QWindow* window = frmMain->windowHandle();
    QWidget* focusBefore = QApplication::focusWidget();
    QTest::keyClick(window, Qt::Key(altKey));
#ifdef Q_OS_WIN
    // Windows' custom: the tap marks the menu bar's first menu, and a second tap leaves it.
    if (altKey == Qt::Key_Alt) {
        QVERIFY(frmMain->menuBar()->activeAction() != nullptr);
        QTest::keyClick(window, Qt::Key(altKey));
    }
#endif
    QCOMPARE(frmMain->menuBar()->activeAction(), nullptr);
    QCOMPARE(QApplication::focusWidget(), focusBefore);
    // The first Return plays row 1. The second must not finish another row or start a new game,
    // and no menu may be open after either.
    for (int press = 0; press < 2; ++press) {
        QTest::keyClick(window, Qt::Key_Return);
        QCOMPARE(QApplication::activePopupWidget(), nullptr);
    }
    board.userRows = board.computerRows = 1;
    board.rowOpen = true;
    CheckBoard(board);
}

void GameTest::pressesQueuedDuringARowActAfterIt_data() {
    QTest::addColumn<QString>("target");
    QTest::addColumn<int>("colorsAdvanced");
    // Row 2 has opened by the time this press is served, so its cell moves on by one. The press on
    // row 1 arrives when that row is closed and changes nothing.
    QTest::newRow("on the next row, hidden when pressed") << QStringLiteral("shpComputer23") << 1;
    QTest::newRow("on the row being played") << QStringLiteral("shpComputer12") << 0;
}

// The computer's search blocks the window; presses made meanwhile are served when the row is
// done, by the circle that lies under them then.
void GameTest::pressesQueuedDuringARowActAfterIt() {
    QFETCH(QString, target);
    QFETCH(int, colorsAdvanced);
    ReachStage(TStage::FirstRow);
    player.EnterGuess(1, WrongGuess(1, frmMain->SecretOfComputer()));
    // Queued before Enter, so the press is already waiting while the row is played.
    player.QueuePress(target);
    QVERIFY(player.PressEnter().empty());
    // The snapshot must be taken between PressEnter and processEvents: the row is finished by
    // then, but the queued press has not been served.
    const TWindowSnapshot expected = WithColorAdvanced(TakeSnapshot(), target, colorsAdvanced);
    QCoreApplication::processEvents();
    const TWindowSnapshot after = TakeSnapshot();
    QVERIFY2(after == expected, qPrintable(DifferencesBetween(expected, after)));
}

// codesDrawn is how many codes the seeded generator has given out before the new game. Playing the
// first row draws more, later rows do not, so the third row has the same count as the stages with
// one row played.
void GameTest::newGameStartsAgainFromAnyStage_data() {
    QTest::addColumn<TStage>("stage");
    QTest::addColumn<int>("codesDrawn");
    const int drawnInPlay = CodesDrawnByNewGame + CodesDrawnByFirstRow;
    QTest::newRow("while choosing") << TStage::Choosing << CodesDrawnByNewGame;
    QTest::newRow("on the first row") << TStage::FirstRow << CodesDrawnByNewGame;
    QTest::newRow("on the third row") << TStage::ThirdRow << drawnInPlay;
    QTest::newRow("while playing on") << TStage::PlayingOn << drawnInPlay;
    QTest::newRow("after the game is over") << TStage::Over << drawnInPlay;
}

void GameTest::newGameStartsAgainFromAnyStage() {
    QFETCH(TStage, stage);
    QFETCH(int, codesDrawn);
    ReachStage(stage);
    if (stage == TStage::Choosing) {
        // Changes the cells first, so the later check for an untouched secret has something to
        // undo.
        player.ChooseSecret(TCode{{4, 2, 6, 3}});
    }
    // Skips the codes already drawn and takes the following one, which the new game must use as
    // its secret. This shows that the generator runs on and is not seeded again.
    const TCode nextSecret = CodesDrawnAfter(Seed, codesDrawn, 1).front();

    player.StartNewGame();
    QVERIFY(frmMain->IsChoosingCode());
    QCOMPARE(int(frmMain->Moves()), 0);
    QVERIFY(!frmMain->IsUserPlayingOn());
    QCOMPARE(frmMain->SecretOfComputer(), nextSecret);
    QCOMPARE(frmMain->SecretOfUser(), Untouched);
    // The empty expectation describes a board before any row: nothing played, no row open and the
    // secret hidden.
    CheckBoard({});
}

// The computer finds the code on row 4; the user plays on alone and uses all six rows.
void GameTest::screenshot() {
    // An unset variable also gives an empty string, so both cases skip the test.
    const QString folder = qEnvironmentVariable("CHROMAKOD_SCREENSHOT_DIR");
    if (folder.isEmpty()) {
        QSKIP("set CHROMAKOD_SCREENSHOT_DIR to save screenshots");
    }
    constexpr int ComputerFindsOnRow = 4;
    StartProgram(Seed);
    player.ChooseSecret(UserSecretFoundOnRow(ComputerFindsOnRow));
    QVERIFY(player.PressEnter().empty());
    player.AnswerQuestionsWith(TAnswer::Yes);
    const TCode secret = frmMain->SecretOfComputer();
    for (int row = 1; row <= AttemptCount; ++row) {
        // The guesses all miss, so the question on row 4 is answered with Yes and rows 5 and 6
        // still get played.
        player.EnterGuess(row, WrongGuess(row, secret));
        player.PressEnter();
    }
    QCOMPARE(int(frmMain->Moves()), int(AttemptCount));
    // save returns false when the file cannot be written, for instance because the folder does not
    // exist, and the test then fails. The folder is not created here.
    QVERIFY(frmMain->grab().save(QDir(folder).filePath(QStringLiteral("finished-game.png"))));
}

// Supplies main, which creates the application object and runs the tests. The moc file has to be
// included after it because the Q_OBJECT class is defined in a source file, not a header.
QTEST_MAIN(GameTest)
#include "tst_game.moc"
