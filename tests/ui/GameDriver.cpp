// SPDX-FileCopyrightText: 2026 The Chromakod developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "GameDriver.h"

#include <QAction>
#include <QApplication>
#include <QFontInfo>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QTest>
#include <QWindow>
#include <cstdlib>
#include <string>

#include "Label.h"
#include "Palette.h"
#include "Random.h"
#include "Shape.h"
#include "TestSupport.h"
#include "UMain.h"

namespace {

// True only while each position shows its question label and has its shape painted in the hiding
// colour; a single exposed position makes it false. Since `isVisible()` also depends on the
// parents, a main window that is not on screen counts as not hidden.
bool SecretIsHidden() {
    for (int i = 1; i <= PositionCount; ++i) {
        if (!FindLabel(ItemName(QuestionPrefix, i))->isVisible() ||
            FindShape(ItemName(ComputerChoicePrefix, i))->BrushColor() != HiddenSecretColor) {
            return false;
        }
    }
    return true;
}

// Like the other checks, this appends to `problems` instead of failing, so a single pass reports
// each wrong cell on the board. Rows and positions count from 1 here because the component names
// do; the game's arrays count from 0.
void CheckRowHidden(const QString& prefix, int row, QStringList& problems) {
    for (int position = 1; position <= PositionCount; ++position) {
        const QString name = CellName(prefix, row, position);
        if (FindShape(name)->isVisible()) {
            problems << name + QStringLiteral(" is visible");
        }
    }
}

void CheckRowShows(const QString& prefix, int row, TCode code, QStringList& problems) {
    for (int position = 1; position <= PositionCount; ++position) {
        const QString name = CellName(prefix, row, position);
        const TShape* cell = FindShape(name);
        if (!cell->isVisible()) {
            // A hidden cell is reported only as hidden; its colour is compared only once it is
            // visible.
            problems << name + QStringLiteral(" is hidden");
        } else if (cell->BrushColor() != CodeColor(code[position - 1])) {
            problems << name + QStringLiteral(" does not show colour ") +
                            QString::number(code[position - 1]);
        }
    }
}

// Gray pegs first, then white, top-left, top-right, bottom-left, bottom-right; the rest hidden.
void CheckPegs(const QString& prefix, int row, TScore score, QStringList& problems) {
    for (int peg = 1; peg <= PositionCount; ++peg) {
        const QString name = CellName(prefix, row, peg);
        const TShape* shape = FindShape(name);
        // With gray 1 and white 2, peg 1 must be gray, pegs 2 and 3 white, and any later peg
        // hidden. The colour worked out for a hidden peg is never compared.
        const bool shown = peg <= score.Gray + score.White;
        const TScreenColor color = peg <= score.Gray ? GrayPegColor : WhitePegColor;
        if (shape->isVisible() != shown) {
            problems << name +
                            (shown ? QStringLiteral(" is hidden") : QStringLiteral(" is visible")) +
                            QStringLiteral(" for ") + Describe(score);
        } else if (shown && shape->BrushColor() != color) {
            problems << name + QStringLiteral(" has the wrong colour for ") + Describe(score);
        }
    }
}

// Scores are worked out afresh from guess and secret, then compared with both the recorded score
// and the pegs, so an error shared by record and display still shows up.
void CheckUserRows(const TBoardExpectation& expected, QStringList& problems) {
    const TCode secret = frmMain->SecretOfComputer();
    for (int row = 1; row <= AttemptCount; ++row) {
        const TCode guess = frmMain->GuessesOfUser()[row - 1];
        const bool played = row <= expected.userRows;
        // With `userRows` 3 and `rowOpen` set, rows 1 to 3 are played, row 4 shows its cells as
        // the open row, and the rows after it must be hidden.
        if (played || (expected.rowOpen && row == expected.userRows + 1)) {
            CheckRowShows(ComputerCellPrefix, row, guess, problems);
        } else {
            CheckRowHidden(ComputerCellPrefix, row, problems);
        }
        const TScore score = GetScore(guess, secret);
        if (played && frmMain->ScoresOfUser()[row - 1] != score) {
            problems
                << QStringLiteral("user's score on row %1 is not %2").arg(row).arg(Describe(score));
        }
        // A score of zero makes `CheckPegs` demand that the whole row of pegs is hidden, which is
        // what the open row and the unused rows need.
        CheckPegs(ComputerPegPrefix, row, played ? score : TScore{0, 0}, problems);
    }
}

// Treats `code` as a possible secret: it stays possible while it would have given each of the
// first `rows` guesses the score recorded for it. With no rows played, any code passes.
bool Consistent(TCode code, int rows, const TMoves& moves, const TScores& scores) {
    for (int row = 0; row < rows; ++row) {
        if (GetScore(code, moves[row]) != scores[row]) {
            return false;
        }
    }
    return true;
}

void CheckComputerRows(const TBoardExpectation& expected, QStringList& problems) {
    const TMoves& moves = frmMain->GuessesOfComputer();
    const TScores& scores = frmMain->ScoresOfComputer();
    for (int row = 1; row <= AttemptCount; ++row) {
        if (row > expected.computerRows) {
            CheckRowHidden(UserCellPrefix, row, problems);
            CheckPegs(UserPegPrefix, row, TScore{0, 0}, problems);
            continue;
        }
        // Row 1 has no history to reason from, so the caller supplies its guess. Row 4, for
        // example, is worked out again from the moves and scores of rows 1 to 3.
        const TCode move =
            row == 1 ? expected.computerFirstGuess : RulesComputerMove(row - 1, moves, scores);
        if (moves[row - 1] != move) {
            problems << QStringLiteral("computer's row %1 is %2, the rules play %3")
                            .arg(row)
                            .arg(Describe(moves[row - 1]), Describe(move));
        }
        // A second test that does not rely on the move search: even a move equal to the one
        // expected is reported if the earlier scores rule it out.
        if (!Consistent(moves[row - 1], row - 1, moves, scores)) {
            problems << QStringLiteral("computer's row %1 contradicts its earlier scores").arg(row);
        }
        // The score and the cells below are checked against the expected move, not the recorded
        // one, so one wrong move can add several problems to the list.
        const TScore score = GetScore(move, frmMain->SecretOfUser());
        if (scores[row - 1] != score) {
            problems << QStringLiteral("computer's score on row %1 is not %2")
                            .arg(row)
                            .arg(Describe(score));
        }
        CheckRowShows(UserCellPrefix, row, move, problems);
        CheckPegs(UserPegPrefix, row, score, problems);
    }
}

void CheckSecretRows(const TBoardExpectation& expected, QStringList& problems) {
    for (int i = 1; i <= PositionCount; ++i) {
        const QString question = ItemName(QuestionPrefix, i);
        // Question labels and the revealed secret exclude each other, so equal values here are the
        // error.
        if (FindLabel(question)->isVisible() == expected.secretShown) {
            problems << question + (expected.secretShown ? QStringLiteral(" is visible")
                                                         : QStringLiteral(" is hidden"));
        }
        const QString computerCell = ItemName(ComputerChoicePrefix, i);
        const TScreenColor computerColor = expected.secretShown
                                               ? CodeColor(frmMain->SecretOfComputer()[i - 1])
                                               : HiddenSecretColor;
        const TShape* shape = FindShape(computerCell);
        if (!shape->isVisible() || shape->BrushColor() != computerColor) {
            problems << computerCell + QStringLiteral(" does not show what it should");
        }
        // The user's own secret has to be visible whether or not the computer's is shown.
        const QString userCell = ItemName(UserChoicePrefix, i);
        shape = FindShape(userCell);
        if (!shape->isVisible() ||
            shape->BrushColor() != CodeColor(frmMain->SecretOfUser()[i - 1])) {
            problems << userCell + QStringLiteral(" does not show the user's secret");
        }
    }
}

QString NamePrefixOf(const QString& name) {
    QString prefix = name;
    // The emptiness test comes first because `back()` may not be called on an empty string, which
    // is where a name made only of digits ends up.
    while (!prefix.isEmpty() && prefix.back().isDigit()) {
        prefix.chop(1);
    }
    return prefix;
}

// The state a press on `name` edits, if it edits one: the user's secret or a guess cell.
TColor* EditedColor(TWindowSnapshot& snapshot, const QString& name) {
    // The pointer returned leads into the caller's snapshot, so it can be written through but is
    // valid only as long as that snapshot lives.
    const QString prefix = NamePrefixOf(name);
    const QString digits = name.mid(prefix.size());
    if (prefix == UserChoicePrefix) {
        return &snapshot.userCode[digits.toInt() - 1];
    }
    if (prefix == ComputerCellPrefix) {
        // The first digit is the row and the rest is the position: digits "23" mean row 2,
        // position 3, stored at `userMoves[1][2]`. This relies on row numbers having one digit.
        const int row = digits.left(1).toInt();
        const int position = digits.mid(1).toInt();
        return &snapshot.userMoves[row - 1][position - 1];
    }
    return nullptr;
}

Qt::MouseButton ButtonOf(TPress press) {
    switch (press) {
        case TPress::Right:
            return Qt::RightButton;
        case TPress::Middle:
            return Qt::MiddleButton;
        // A double click also lands here, though `Press` handles that case before it asks for a
        // button.
        default:
            return Qt::LeftButton;
    }
}

}  // namespace

// Hands over the records and leaves the list empty, so no box is reported twice.
std::vector<TBoxSeen> TBoxAnswerer::TakeSeen() {
    return std::exchange(seen, {});
}

namespace {

// Where the text's ink lies across the box, read from the box as drawn.
void MeasureTextMargins(QMessageBox* box, TBoxSeen& seen) {
    // This is the object name Qt gives the text label inside a message box. Without such a label
    // the measurements in `seen` stay as they were.
    const auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    if (label == nullptr) {
        return;
    }
    const QImage look = box->grab().toImage();
    // The grabbed image is in device pixels while widget geometry is in logical ones, so
    // coordinates are multiplied by `scale` on the way in and divided by it on the way out. At
    // scale 2, ink starting at pixel 48 gives a left margin of 24.
    const qreal scale = look.devicePixelRatio();
    const QRect band = label->geometry();
    // The background is sampled one logical pixel in from the left edge, level with the text, so
    // that spot has to be plain.
    const int background = qGray(look.pixel(int(scale), int(band.center().y() * scale)));
    int first = -1;
    int last = -1;
    for (int x = 0; x < look.width(); ++x) {
        for (int y = int(band.top() * scale); y <= int(band.bottom() * scale); ++y) {
            // Only a clear contrast in gray level counts, which leaves out faint smoothing at the
            // edges of letters. Anything else drawn in the band with that contrast would count as
            // ink too.
            if (std::abs(qGray(look.pixel(x, y)) - background) > 96) {
                // `first` keeps the leftmost column with ink while `last` moves on to the
                // rightmost; one pixel is enough to settle a column, hence the break.
                first = first < 0 ? x : first;
                last = x;
                break;
            }
        }
    }
    if (first < 0) {
        return;
    }
    seen.textLeft = qRound(first / scale);
    // Counts the blank columns to the right of the ink: in an image 200 pixels wide with the last
    // ink at 151 and scale 2, (200 - 1 - 151) / 2 gives 24.
    seen.textRight = qRound((look.width() - 1 - last) / scale);
    const QMargins margins = box->layout()->contentsMargins();
    seen.layoutMargin = margins.left();
    seen.widerThanText =
        box->width() > label->sizeHint().width() + margins.left() + margins.right() + 1;
}

}  // namespace

void TBoxAnswerer::Answer(QWidget* widget) {
    TBoxSeen box;
    box.caption = widget->windowTitle();
    // Read before the box is answered, because the answer may let the game go on and change what
    // the board shows.
    box.secretHidden = SecretIsHidden();
    auto* messageBox = qobject_cast<QMessageBox*>(widget);
    // Any other kind of window is recorded with just its caption and the state of the secret, then
    // closed.
    if (messageBox == nullptr) {
        seen.push_back(box);
        widget->close();
        return;
    }
    box.text = messageBox->text();
    box.buttons = messageBox->standardButtons();
    // The label may be missing, which puts a null pointer first in the list; the loop below allows
    // for that.
    QList<QWidget*> texts = {messageBox->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))};
    for (QAbstractButton* button : messageBox->buttons()) {
        texts << button;
    }
    for (const QWidget* text : texts) {
        // `QFontInfo` tells which font is really used after matching, not the one asked for.
        // Duplicates are dropped, so a single entry in `fonts` means that text and buttons look
        // alike.
        const QFontInfo font(text != nullptr ? text->font() : QFont());
        const QString described =
            font.family() + QLatin1Char(' ') + QString::number(font.pixelSize());
        if (text != nullptr && !box.fonts.contains(described)) {
            box.fonts << described;
        }
    }
    MeasureTextMargins(messageBox, box);
    QAbstractButton* yes = messageBox->button(QMessageBox::Yes);
    box.yesIsDefault = yes != nullptr && messageBox->defaultButton() == yes;
    QAbstractButton* press = messageBox->button(QMessageBox::Ok);
    // A question is first tried with Escape and with closing, and only a box that survives both is
    // marked as refusing them. The visibility tests further down keep a box that did close from
    // being clicked.
    if (box.buttons.testFlag(QMessageBox::No)) {
        QTest::keyClick(messageBox, Qt::Key_Escape);
        messageBox->close();
        box.refusesEscapeAndClose = messageBox->isVisible();
        press =
            messageBox->button(questionAnswer == TAnswer::Yes ? QMessageBox::Yes : QMessageBox::No);
    }
    // Stored before the click, so this record stands ahead of that of any box the click brings up.
    seen.push_back(box);
    if (press != nullptr && messageBox->isVisible()) {
        QTest::mouseClick(press, Qt::LeftButton);
    }
    // A last resort for a box that had no button to press or ignored the click: ending it here
    // keeps its event loop from holding up the test.
    if (messageBox->isVisible()) {
        messageBox->done(QMessageBox::Cancel);
    }
}

// A failed `QVERIFY2` marks the test as failed but returns only from this function, so the callers
// carry on.
void TGamePlayer::Press(const QString& shapeName, TPress press) {
    TShape* shape = FindShape(shapeName);
    QVERIFY2(shape != nullptr, qPrintable(shapeName));
    const QPoint centre = shape->rect().center();
    if (press == TPress::DoubleClick) {
        QTest::mouseDClick(shape, Qt::LeftButton, {}, centre);
    } else {
        QTest::mouseClick(shape, ButtonOf(press), {}, centre);
    }
}

// Posts the press instead of delivering it, so it is handled only when the event loop next runs,
// after this function has returned. The main window must already have its native window.
void TGamePlayer::QueuePress(const QString& shapeName) {
    TShape* shape = FindShape(shapeName);
    QVERIFY2(shape != nullptr, qPrintable(shapeName));
    QWindow* window = frmMain->windowHandle();
    // The events go to the window, not to the shape, so the position has to be in the main
    // window's coordinates for Qt to find the shape under it.
    const QPointF at = shape->mapTo(frmMain, QPointF(shape->rect().center()));
    const QPointF global = window->mapToGlobal(at);
    // The last argument pair gives the buttons held after each event, hence none for the release.
    // The event queue takes ownership of the posted events.
    for (const auto& [type, buttons] : {std::pair{QEvent::MouseButtonPress, Qt::LeftButton},
                                        std::pair{QEvent::MouseButtonRelease, Qt::NoButton}}) {
        QCoreApplication::postEvent(
            window, new QMouseEvent(type, at, at, global, Qt::LeftButton, buttons, Qt::NoModifier));
    }
}

void TGamePlayer::PressUserChoice(int position, TPress press) {
    Press(ItemName(UserChoicePrefix, position), press);
}

void TGamePlayer::PressComputerCell(int row, int position, TPress press) {
    Press(CellName(ComputerCellPrefix, row, position), press);
}

void TGamePlayer::PressUntilShown(const QString& shapeName, TColor color) {
    const TShape* shape = FindShape(shapeName);
    // A cell that already shows the colour gets no press at all. The limit of `ColorCount` presses
    // turns an unreachable colour into a failed test instead of an endless loop.
    for (int presses = 0; presses < ColorCount && shape->BrushColor() != CodeColor(color);
         ++presses) {
        Press(shapeName);
    }
    QVERIFY2(
        shape->BrushColor() == CodeColor(color),
        qPrintable(shapeName + QStringLiteral(" does not reach colour ") + QString::number(color)));
}

// Only sets the colours; confirming the secret is left to the caller, as playing the row is after
// `EnterGuess`.
void TGamePlayer::ChooseSecret(TCode code) {
    for (int position = 1; position <= PositionCount; ++position) {
        PressUntilShown(ItemName(UserChoicePrefix, position), code[position - 1]);
    }
}

void TGamePlayer::EnterGuess(int row, TCode guess) {
    for (int position = 1; position <= PositionCount; ++position) {
        PressUntilShown(CellName(ComputerCellPrefix, row, position), guess[position - 1]);
    }
}

std::vector<TBoxSeen> TGamePlayer::PressKey(Qt::Key key, Qt::KeyboardModifiers modifiers) {
    // Throws away boxes recorded earlier, so the result holds only those that came up because of
    // this key.
    answerer.TakeSeen();
    QTest::keyClick(frmMain, key, modifiers);
    // Where assistive technology listens, what Enter brings up waits a moment after the key.
    (void)QTest::qWaitFor([] { return !frmMain->FinishingKeyPress(); });
    return answerer.TakeSeen();
}

void TGamePlayer::StartNewGame() {
    auto* command = frmMain->findChild<QAction*>(QStringLiteral("mnNewGame"));
    QVERIFY(command != nullptr);
    command->trigger();
}

TWindowSnapshot TakeSnapshot() {
    TWindowSnapshot snapshot;
    // Looks are stored by object name, so components need distinct names to be told apart. Labels
    // get colour 0 below, which leaves only their visibility to compare.
    for (const TShape* shape : frmMain->Client()->findChildren<TShape*>()) {
        snapshot.looks[shape->objectName()] = {shape->isVisible(), shape->BrushColor()};
    }
    for (const TLabel* label : frmMain->Client()->findChildren<TLabel*>()) {
        snapshot.looks[label->objectName()] = {label->isVisible(), 0};
    }
    snapshot.choosingCode = frmMain->IsChoosingCode();
    snapshot.moveCount = frmMain->Moves();
    snapshot.userPlaysOn = frmMain->IsUserPlayingOn();
    snapshot.computerCode = frmMain->SecretOfComputer();
    snapshot.userCode = frmMain->SecretOfUser();
    snapshot.userMoves = frmMain->GuessesOfUser();
    snapshot.computerMoves = frmMain->GuessesOfComputer();
    snapshot.userScores = frmMain->ScoresOfUser();
    snapshot.computerScores = frmMain->ScoresOfComputer();
    return snapshot;
}

// Names whatever differs, separated by commas; an empty string means the snapshots match.
QString DifferencesBetween(const TWindowSnapshot& expected, const TWindowSnapshot& actual) {
    QStringList differences;
    for (const auto& [name, look] : expected.looks) {
        const auto other = actual.looks.find(name);
        if (other == actual.looks.end() || other->second != look) {
            differences << name;
        }
    }
    const auto note = [&differences](bool same, const char* field) {
        if (!same) {
            differences << QString::fromLatin1(field);
        }
    };
    // The loop above walks only the expected names, so a component found only in `actual` would
    // slip through without this comparison of sizes.
    note(expected.looks.size() == actual.looks.size(), "set of components");
    note(expected.choosingCode == actual.choosingCode, "ChoosingCode");
    note(expected.moveCount == actual.moveCount, "MoveCount");
    note(expected.userPlaysOn == actual.userPlaysOn, "UserPlaysOn");
    note(expected.computerCode == actual.computerCode, "ComputerCode");
    note(expected.userCode == actual.userCode, "UserCode");
    note(expected.userMoves == actual.userMoves, "UserMoves");
    note(expected.computerMoves == actual.computerMoves, "ComputerMoves");
    note(expected.userScores == actual.userScores, "UserScores");
    note(expected.computerScores == actual.computerScores, "ComputerScores");
    return differences.join(QStringLiteral(", "));
}

// The search takes milliseconds per call and the checks ask for the same histories again and
// again, so its answers are kept for the whole run.
TCode RulesComputerMove(int rowsPlayed, const TMoves& moves, const TScores& scores) {
    static std::map<std::string, TCode> known;
    std::string history;
    // Each played row adds its colours and both score counts, so different histories get different
    // keys. Rows past `rowsPlayed` are left out, so the answer must not depend on them or on
    // chance.
    for (int row = 0; row < rowsPlayed; ++row) {
        history.append(moves[row].Colors.begin(), moves[row].Colors.end());
        history.push_back(static_cast<char>(scores[row].White));
        history.push_back(static_cast<char>(scores[row].Gray));
    }
    const auto found = known.find(history);
    if (found != known.end()) {
        return found->second;
    }
    const TCode move = ComputerMove(static_cast<std::uint8_t>(rowsPlayed), moves, scores);
    known.emplace(history, move);
    return move;
}

// Works on its own copy, which makes it easy to build the snapshot expected after a press from the
// one taken before it. Colours count from 1, so one step from `ColorCount` wraps round to 1.
TWindowSnapshot WithColorAdvanced(TWindowSnapshot snapshot, const QString& name, int steps) {
    if (steps == 0) {
        return snapshot;
    }
    TColor* color = EditedColor(snapshot, name);
    if (color == nullptr) {
        qFatal("%s holds no colour of the game", qPrintable(name));
    }
    *color = static_cast<TColor>((*color - 1 + steps) % ColorCount + 1);
    // The state and the look change together, as `DifferencesBetween` compares both.
    snapshot.looks[name].color = CodeColor(*color);
    return snapshot;
}

// An empty list means that the window agrees with `expected`.
QStringList BoardProblems(const TBoardExpectation& expected) {
    QStringList problems;
    CheckUserRows(expected, problems);
    CheckComputerRows(expected, problems);
    CheckSecretRows(expected, problems);
    return problems;
}

TColor ColorNumberOf(TScreenColor color) {
    for (TColor number = 1; number <= ColorCount; ++number) {
        if (CodeColor(number) == color) {
            return number;
        }
    }
    // Colour numbers start at 1, which leaves 0 free to mean that no code colour matches.
    return 0;
}

// Looks ahead at the random codes without using them up. With `drawnSoFar` 2 and `count` 1 it
// returns the third code drawn from this seed, and that code is also the next one the game will
// draw.
std::vector<TCode> CodesDrawnAfter(unsigned seed, int drawnSoFar, int count) {
    RandSeed(seed);
    for (int i = 0; i < drawnSoFar; ++i) {
        MakeRandomCode();
    }
    std::vector<TCode> codes;
    for (int i = 0; i < count; ++i) {
        codes.push_back(MakeRandomCode());
    }
    // Seeding again and repeating the earlier draws puts the generator back where the caller
    // expects it.
    RandSeed(seed);
    for (int i = 0; i < drawnSoFar; ++i) {
        MakeRandomCode();
    }
    return codes;
}

// The first guess is the code drawn right after those a new game uses. The call also leaves the
// generator seeded and at that point.
TCode ComputerFirstGuess(unsigned seed) {
    return CodesDrawnAfter(seed, CodesDrawnByNewGame, 1).front();
}

// Plays the computer's side against each secret in turn until one is solved on exactly the row
// asked for, counted from 1. There is no result if no secret fits.
std::optional<TCode> SecretFoundOnRow(TCode firstGuess, int row) {
    for (const TCode secret : ListAllCodes()) {
        TMoves moves{};
        TScores scores{};
        for (int played = 0; played < row; ++played) {
            moves[played] = played == 0 ? firstGuess : RulesComputerMove(played, moves, scores);
            scores[played] = GetScore(moves[played], secret);
            const bool solved = scores[played] == SolvedScore;
            if (solved && played + 1 == row) {
                return secret;
            }
            // Solved too early, so this secret is dropped and the next one tried.
            if (solved) {
                break;
            }
        }
    }
    return std::nullopt;
}

TCode WrongGuess(int row, TCode avoid) {
    // Steps through the enumeration far enough apart that the rows look unrelated.
    constexpr std::size_t Stride = 97;
    constexpr std::size_t Start = 13;
    const auto codes = ListAllCodes();
    // Rows 0, 1 and 2 start from 13, 110 and 207, each taken modulo `CodeCount` to stay within the
    // list. If that code is the one to avoid, the loop moves on to the next, wrapping at the end.
    std::size_t index = (Start + Stride * static_cast<std::size_t>(row)) % CodeCount;
    while (codes[index] == avoid) {
        index = (index + 1) % CodeCount;
    }
    return codes[index];
}

QString Describe(TScore score) {
    return QStringLiteral("gray %1 white %2").arg(score.Gray).arg(score.White);
}

QString Describe(TCode code) {
    QString text;
    for (TColor color : code.Colors) {
        text += QString::number(color);
    }
    return text;
}

// Qt Test finds this overload through the argument's type and uses it to print codes when a
// comparison fails. The caller owns the returned text and frees it with `delete[]`.
char* toString(const TCode& code) {
    return QTest::toString(Describe(code));
}
