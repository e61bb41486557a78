// SPDX-FileCopyrightText: 2026 The Chromakod developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Long random use of the main window: presses with any button on every circle, shown or hidden,
// double-clicks, the board's keys, Enter and other keys, "Новая игра", the help dialogs, and every
// box answered at random, over many games. After each event the game must be in a state it allows,
// show exactly what that state shows, and have changed nothing the event could not change.
//
// CHROMAKOD_SOAK_EVENTS sets the number of events, CHROMAKOD_SOAK_SEED the random sequence; a
// failure names the seed and the events that led to it.

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <deque>
#include <random>

#include "GameDriver.h"
#include "Shape.h"
#include "TestSupport.h"
#include "UMain.h"

namespace {

// Each step takes a snapshot of the window, draws and sends one event, takes a second snapshot and
// compares it with what the first one predicts. Modal windows that the event opens are closed by
// the answerer, which keeps a record of each message box for the check that follows. The event's
// kind, target and key are kept in the soak object between sending and checking, so the two must
// alternate. Both classes draw from one generator, so an added or dropped draw shifts all later
// events of the same seed. Row progress and totals build up from step to step, and the run stops
// at the first problem.
constexpr int DefaultEventCount = 4000;
constexpr unsigned DefaultSeed = 20240611;
constexpr std::size_t EventsKeptForReport = 12;

// The secret a new game must start with. Its four equal colours break the no-repeat rule, so an
// Enter sent before the cells are changed counts as a refusal.
const TCode FreshCode{{1, 1, 1, 1}};

// An unset variable, text that is no number and a number too large for an int leave ok false; zero
// and negative values are rejected by the second test. All of them give the fallback, so a seed of
// 0 cannot be asked for.
int EnvironmentNumber(const char* name, int fallback) {
    bool ok = false;
    const int value = qEnvironmentVariableIntValue(name, &ok);
    return ok && value > 0 ? value : fallback;
}

// A finished game has its counter at AttemptCount even if it was won earlier, so after the end the
// counter no longer tells how many rows were played.
bool Over(const TWindowSnapshot& state) {
    return state.moveCount == AttemptCount;
}

// Rows the window has shown since the game began: the game state keeps no count of its own
// once a game is over, so the soak keeps it from what each Enter did.
struct TProgress {
    // Grows with each accepted row until the next new game.
    int rowsPlayed = 0;    // the user's rows scored
    // Equals rowsPlayed until the user plays on after the computer's win; from then on it stands
    // still while rowsPlayed grows.
    int rowsAnswered = 0;  // the computer's rows played
};

// Whether a press on `name` advances a colour in this state: a secret cell while the user
// chooses, a cell of the open row while a game goes on.
bool TakesPresses(const TWindowSnapshot& state, const QString& name) {
    // Item names count from 1 and moveCount from 0, so with moveCount 2 the open row is the one
    // named 3. In a finished game neither test can hold and the result is false for every name.
    for (int i = 0; i < PositionCount; ++i) {
        if (state.choosingCode && name == ItemName(UserChoicePrefix, i + 1)) {
            return true;
        }
        if (!state.choosingCode && !Over(state) &&
            name == CellName(ComputerCellPrefix, state.moveCount + 1, i + 1)) {
            return true;
        }
    }
    return false;
}

// Every circle and "?" mark as the state shows it, checked against the rules module.
QStringList BoardProblemsOf(const TWindowSnapshot& state, const TProgress& progress) {
    TBoardExpectation expected;
    // The row counts come from progress, not from moveCount, which would claim AttemptCount rows
    // after an early win.
    expected.userRows = progress.rowsPlayed;
    expected.computerRows = progress.rowsAnswered;
    expected.rowOpen = !state.choosingCode && !Over(state);
    expected.secretShown = Over(state);
    // The opening guess is a random draw; every later one must be what the rules play.
    expected.computerFirstGuess = state.computerMoves[0];
    return BoardProblems(expected);
}

// The combinations of game state that the rules can reach.
QStringList StateProblems(const TWindowSnapshot& state, const TProgress& progress) {
    QStringList problems;
    // Collects the broken rules instead of stopping at the first, so one report can name several.
    auto require = [&problems](bool holds, const char* what) {
        if (!holds) {
            problems << QString::fromUtf8(what);
        }
    };
    require(state.moveCount >= 0 && state.moveCount <= AttemptCount, "row counter out of range");
    require(!HasRepeatedColor(state.computerCode), "the computer's secret repeats a colour");
    // While choosing, the user's code may still hold repeats and there are no rows to look at, so
    // the checks below do not apply.
    if (state.choosingCode) {
        require(state.moveCount == 0 && !state.userPlaysOn && progress.rowsPlayed == 0,
                "choosing the secret in a game already under way");
        return problems;
    }
    require(!HasRepeatedColor(state.userCode), "a secret with a repeated colour was accepted");
    // Left out once the game is over: after a win in the third row progress says 3 while the
    // counter stands at AttemptCount.
    if (!Over(state)) {
        require(progress.rowsPlayed == state.moveCount, "the row counter skipped a row");
    }
    for (int row = 0; row < progress.rowsPlayed; ++row) {
        require(!HasRepeatedColor(state.userMoves[row]),
                "a guess with a repeated colour was scored");
        // Only the last row played may be a solved one. With three rows played, rows 0 and 1 must
        // have another score and row 2 is free.
        require(row + 1 == progress.rowsPlayed || state.userScores[row] != SolvedScore,
                "play went on after the user won");
    }
    // The bound leaves out the last answered row, which may be the winning one, and the loop does
    // not run when no row was answered.
    for (int row = 0; row + 1 < progress.rowsAnswered; ++row) {
        require(state.computerScores[row] != SolvedScore, "the computer went on after it won");
    }
    // The count is tested first, because with no rows played the index would be -1.
    const bool userSolved =
        progress.rowsPlayed > 0 && state.userScores[progress.rowsPlayed - 1] == SolvedScore;
    const bool computerSolved =
        progress.rowsAnswered > 0 && state.computerScores[progress.rowsAnswered - 1] == SolvedScore;
    // Playing on is possible only after the computer's win, and then its row count may lag behind.
    // In any other state both sides have played the same number of rows, including the row that
    // ended the game.
    if (state.userPlaysOn) {
        require(computerSolved, "playing on although the computer has not won");
    } else {
        require(progress.rowsAnswered == progress.rowsPlayed, "the computer skipped a row");
    }
    // A game may end by either side solving the code or by running out of rows. While it goes on,
    // the user cannot have solved it, and the computer can have done so only if the user chose to
    // play on.
    if (Over(state)) {
        require(userSolved || computerSolved || progress.rowsPlayed == AttemptCount,
                "the game ended before the last row with nobody winning");
    } else {
        require(!userSolved, "the game goes on after the user won");
        require(state.userPlaysOn || !computerSolved, "the game goes on after the computer won");
    }
    return problems;
}

// What one message box looked like while open and how it was answered. It is filled in during the
// event and judged after it, when the box is gone.
struct TAnswered {
    QString text;
    // Taken from the first "?" mark before any answer is given.
    bool secretHidden = false;
    // Stays true when no refusal was tried, so only a box that really closed too early counts
    // against the game.
    bool stayedOpenWhenRefused = true;
    QMessageBox::StandardButton answer = QMessageBox::NoButton;
};

// Answers every modal window the moment it shows, at random: plain messages with OK, Enter, Esc
// or the close box; the yes/no question first with Esc or the close box (which must not answer
// it), then Yes or No by click or Enter; the help dialogs with Esc and their button or close box.
class TRandomAnswerer : public TModalWatcher {
  public:
    // Keeps a reference to the caller's generator, which must outlive this object.
    explicit TRandomAnswerer(std::mt19937& random) : random(random) {}

    // Hands over the records and leaves the list empty, so that the next event is judged by its
    // own boxes alone.
    std::vector<TAnswered> TakeSeen() { return std::exchange(seen, {}); }
    QStringList TakeProblems() { return std::exchange(problems, {}); }
    int DialogsClosed() const { return dialogsClosed; }

  private:
    // Both ends of the distribution are inclusive: Below(3) gives 0, 1 or 2. The bound must be at
    // least 1.
    int Below(int bound) { return std::uniform_int_distribution<int>(0, bound - 1)(random); }

    void Answer(QWidget* window) override {
        if (auto* box = qobject_cast<QMessageBox*>(window)) {
            AnswerBox(box);
        } else {
            CloseDialog(window);
        }
        // A window that survives its answer is reported and then forced shut; left open, its modal
        // loop would keep the event from returning and the soak would hang.
        if (window->isVisible()) {
            problems << window->windowTitle() + QStringLiteral(" stayed open after its answer");
            if (auto* dialog = qobject_cast<QDialog*>(window)) {
                dialog->done(QDialog::Rejected);
            }
        }
    }

    void AnswerBox(QMessageBox* box) {
        // Text and "?" mark are read before any key or click, since the answer may close the box
        // and let the game move on.
        TAnswered record;
        record.text = box->text();
        record.secretHidden =
            frmMain->Client()->findChild<QWidget*>(ItemName(QuestionPrefix, 1))->isVisible();
        // The presence of a Yes button tells the question from a plain message, which has only OK
        // to click.
        QAbstractButton* yes = box->button(QMessageBox::Yes);
        if (yes != nullptr) {
            // Zero, one or two attempts to get past the question without answering it.
            for (int attempt = Below(3); attempt > 0; --attempt) {
                if (Below(2) == 0) {
                    QTest::keyClick(box, Qt::Key_Escape);
                } else {
                    box->close();
                }
                // Once false it stays false, even if a later attempt finds the box open.
                record.stayedOpenWhenRefused = record.stayedOpenWhenRefused && box->isVisible();
            }
            const bool answerYes = Below(2) == 0;
            record.answer = answerYes ? QMessageBox::Yes : QMessageBox::No;
            // Enter can only give Yes, so No is always clicked. Half of the answers are No, a
            // quarter are Yes by Enter and a quarter Yes by click.
            if (answerYes && Below(2) == 0) {
                QTest::keyClick(box, Qt::Key_Return);  // Yes is the default button
            } else {
                QTest::mouseClick(box->button(record.answer), Qt::LeftButton);
            }
        } else {
            // All four ways of closing a plain message count as the same answer.
            record.answer = QMessageBox::Ok;
            switch (Below(4)) {
                case 0:
                    QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
                    break;
                case 1:
                    QTest::keyClick(box, Qt::Key_Return);
                    break;
                case 2:
                    QTest::keyClick(box, Qt::Key_Escape);
                    break;
                default:
                    box->close();
                    break;
            }
        }
        seen.push_back(record);
    }

    void CloseDialog(QWidget* dialog) {
        // Esc is tried in half of the cases. Each later step first looks whether the dialog is
        // still visible, so a dialog closed by Esc is not touched again.
        if (Below(2) == 0) {
            QTest::keyClick(dialog, Qt::Key_Escape);
        }
        const QList<QPushButton*> buttons = dialog->findChildren<QPushButton*>();
        if (dialog->isVisible() && !buttons.isEmpty() && Below(2) == 0) {
            QTest::mouseClick(buttons.at(Below(static_cast<int>(buttons.size()))), Qt::LeftButton);
        }
        // Catches both the case where nothing was tried yet and a button that did not close the
        // dialog.
        if (dialog->isVisible()) {
            dialog->close();
        }
        ++dialogsClosed;
    }

    std::mt19937& random;
    std::vector<TAnswered> seen;
    QStringList problems;
    int dialogsClosed = 0;
};

enum class TEventKind {
    PressEditable,
    PressAny,
    DoubleClick,
    Enter,
    BoardKey,
    OtherKey,
    NewGame,
    HelpDialog,
};

// How often each event comes, in thousandths: mostly presses on the cells that take them,
// enough Enters to finish many games, the rest now and then. A finished game is mostly followed
// by a new one, as a player would.
const std::vector<std::pair<TEventKind, int>> EventWeights = {
    {TEventKind::PressEditable, 500}, {TEventKind::PressAny, 120},  {TEventKind::DoubleClick, 80},
    {TEventKind::BoardKey, 60},       {TEventKind::Enter, 130},     {TEventKind::OtherKey, 90},
    {TEventKind::NewGame, 2},         {TEventKind::HelpDialog, 16},
};
// Replaces the small weight of NewGame after the end of a game. The weights are summed at each
// draw and need not reach a round total: they give 998 during a game and 1296 after it, so about
// 23 in 100 events then start a new game.
constexpr int NewGameWeightWhenOver = 300;

// None of these may change the snapshot. The digits 0 and 9 lie just outside the range 1 to 6 that
// the board accepts.
const std::vector<Qt::Key> OtherKeys = {
    Qt::Key_Escape, Qt::Key_Backspace, Qt::Key_Delete, Qt::Key_F1,   Qt::Key_A,      Qt::Key_Z,
    Qt::Key_0,      Qt::Key_9,         Qt::Key_Plus,   Qt::Key_Home, Qt::Key_Insert,
};

// The board's keys and how many colours each moves the focused cell on (0: none; a digit gives
// its colour instead).
struct TBoardKey {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    // Steps only count forward, so one colour back is written as ColorCount - 1: with six colours,
    // five steps from colour 3 end on colour 2.
    int steps;
};
// Shift goes with Backtab because that is how Qt reports Shift+Tab. The zero beside the digits is
// replaced in BoardKeyProblems, where the cell's present colour is known.
const std::vector<TBoardKey> BoardKeys = {
    {Qt::Key_Space, {}, 1},
    {Qt::Key_Up, {}, 1},
    {Qt::Key_Down, {}, ColorCount - 1},
    {Qt::Key_Left, {}, 0},
    {Qt::Key_Right, {}, 0},
    {Qt::Key_Tab, {}, 0},
    {Qt::Key_Backtab, Qt::ShiftModifier, 0},
    {Qt::Key_1, {}, 0},
    {Qt::Key_2, {}, 0},
    {Qt::Key_3, {}, 0},
    {Qt::Key_4, {}, 0},
    {Qt::Key_5, {}, 0},
    {Qt::Key_6, {}, 0},
    {Qt::Key_L, {}, 0},
};

// The button is drawn and reported, but the check ignores it: every button must advance a cell in
// the same way.
const std::vector<Qt::MouseButton> Buttons = {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton};

QString ButtonName(Qt::MouseButton button) {
    switch (button) {
        case Qt::RightButton:
            return QStringLiteral("right");
        case Qt::MiddleButton:
            return QStringLiteral("middle");
        default:
            return QStringLiteral("left");
    }
}

struct TCounts {
    int events = 0;
    // Starts at 1 for the game that is there at program start, which no NewGame event announces.
    int games = 1;
    int gamesFinished = 0;
    int rowsPlayed = 0;
    // Part of rowsPlayed, not added to it.
    int rowsPlayedAlone = 0;
    int refusals = 0;
    int boxes = 0;
    int dialogs = 0;
};

class TSoak {
  public:
    explicit TSoak(unsigned seed) : random(seed), answerer(random) {
        // Hidden circles are found too. The pointers are gathered once, so the circles must live
        // as long as this object.
        for (TShape* shape : frmMain->Client()->findChildren<TShape*>()) {
            shapes.push_back(shape);
        }
        // Input goes to the native window, so Qt itself finds the widget that receives it. The
        // handle exists only once the window has been created, so this object must be built after
        // that.
        window = frmMain->windowHandle();
    }

    // Runs one event and returns what went wrong, if anything.
    QStringList Step() {
        // The expected result is worked out from this snapshot, so it must be taken before the
        // event is sent.
        const TWindowSnapshot before = TakeSnapshot();
        const QString description = RunEvent(before);
        // Stored before the check, so that a failure report ends with the event that caused it.
        recent.push_back(description);
        if (recent.size() > EventsKeptForReport) {
            recent.pop_front();
        }
        ++counts.events;
        return Check(before, TakeSnapshot());
    }

    QString RecentEvents() const { return QStringList(recent.begin(), recent.end()).join("\n  "); }
    const TCounts& Counts() const { return counts; }

  private:
    int Below(int bound) { return std::uniform_int_distribution<int>(0, bound - 1)(random); }

    template <typename T>
    const T& AnyOf(const std::vector<T>& items) {
        // The list must not be empty, as Below needs a bound of at least 1.
        return items.at(Below(static_cast<int>(items.size())));
    }

    TEventKind NextKind(const TWindowSnapshot& state) {
        auto weightOf = [&state](TEventKind kind, int weight) {
            return kind == TEventKind::NewGame && Over(state) ? NewGameWeightWhenOver : weight;
        };
        int total = 0;
        for (const auto& [kind, weight] : EventWeights) {
            total += weightOf(kind, weight);
        }
        // The draw walks through the weights, taking each off until it falls inside one. A pick of
        // 650 becomes 150 after PressEditable and 30 after PressAny, which is below 80, so it
        // gives DoubleClick.
        int pick = Below(total);
        for (const auto& [kind, weight] : EventWeights) {
            if (pick < weightOf(kind, weight)) {
                return kind;
            }
            pick -= weightOf(kind, weight);
        }
        // Not reached, because the pick is smaller than the sum of the weights just walked
        // through.
        return EventWeights.back().first;
    }

    // A cell that takes presses now, most often one whose colour repeats another, as a player
    // heading for a row that Enter accepts would pick.
    TShape* EditableShape(const TWindowSnapshot& state) {
        std::vector<TShape*> editable;
        std::vector<TShape*> repeated;
        for (TShape* shape : shapes) {
            if (!TakesPresses(state, shape->objectName())) {
                continue;
            }
            editable.push_back(shape);
            // Compares with the open cells found so far, so the first cell of a colour is not
            // listed. For colours 1, 1, 2, 1 the second and fourth are, and changing those is
            // enough to remove the repeats.
            for (TShape* other : editable) {
                if (other != shape && other->BrushColor() == shape->BrushColor()) {
                    repeated.push_back(shape);
                    break;
                }
            }
        }
        // A finished game has no open cell; the press then goes to any circle and must do nothing.
        if (editable.empty()) {
            return AnyOf(shapes);
        }
        // With repeats present, three draws in four take one of them; the fourth may pick any open
        // cell, so good rows get spoiled as well.
        return !repeated.empty() && Below(4) != 0 ? AnyOf(repeated) : AnyOf(editable);
    }

    // Anywhere in the circle's square: its corners count as much as its middle.
    QPoint AnyPointInShape() { return QPoint(Below(TShape::Size), Below(TShape::Size)); }

    // Draws the event, sends it and returns its text for the report. What Check needs to know is
    // left in kind, pressed and boardKey.
    QString RunEvent(const TWindowSnapshot& state) {
        kind = NextKind(state);
        // Events without a target leave the name empty instead of keeping the one from an earlier
        // event.
        pressed.clear();
        switch (kind) {
            case TEventKind::PressEditable:
            case TEventKind::PressAny: {
                TShape* shape =
                    kind == TEventKind::PressEditable ? EditableShape(state) : AnyOf(shapes);
                const Qt::MouseButton button = AnyOf(Buttons);
                const QPoint at = AnyPointInShape();
                pressed = shape->objectName();
                // The point is turned into window coordinates and the click sent to the window. If
                // the circle is hidden, the press lands on whatever lies there, and the board must
                // stay as it was.
                QTest::mouseClick(window, button, {}, shape->mapTo(frmMain, at));
                return QStringLiteral("press %1 on %2 at %3,%4")
                    .arg(ButtonName(button), pressed)
                    .arg(at.x())
                    .arg(at.y());
            }
            case TEventKind::DoubleClick: {
                TShape* shape = Below(2) == 0 ? EditableShape(state) : AnyOf(shapes);
                const Qt::MouseButton button = AnyOf(Buttons);
                pressed = shape->objectName();
                DoubleClick(shape, button, AnyPointInShape());
                return QStringLiteral("double-click %1 on %2").arg(ButtonName(button), pressed);
            }
            case TEventKind::Enter: {
                const bool keypad = Below(4) == 0;
                // One Enter in four comes from the keypad and one in five has Shift held.
                // EnterProblems expects the same result from all of them.
                const Qt::KeyboardModifiers modifiers =
                    (keypad ? Qt::KeypadModifier : Qt::NoModifier) |
                    (Below(5) == 0 ? Qt::ShiftModifier : Qt::NoModifier);
                QTest::keyClick(window, keypad ? Qt::Key_Enter : Qt::Key_Return, modifiers);
                return keypad ? QStringLiteral("keypad Enter") : QStringLiteral("Enter");
            }
            case TEventKind::BoardKey: {
                boardKey = AnyOf(BoardKeys);
                // Read before the key is sent, because Tab and the arrows may move the focus and
                // the colour change belongs to the cell that had it.
                QWidget* focused = frmMain->focusWidget();
                pressed = focused != nullptr ? focused->objectName() : QString();
                QTest::keyClick(window, boardKey.key, boardKey.modifiers);
                return QStringLiteral("key %1 on %2")
                    .arg(QKeySequence(boardKey.key | boardKey.modifiers).toString(), pressed);
            }
            case TEventKind::OtherKey: {
                const Qt::Key key = AnyOf(OtherKeys);
                QTest::keyClick(window, key);
                return QStringLiteral("key %1").arg(QKeySequence(key).toString());
            }
            case TEventKind::NewGame:
                // Triggers the action directly, without opening the menu.
                frmMain->findChild<QAction*>(QStringLiteral("mnNewGame"))->trigger();
                return QStringLiteral("Новая игра");
            case TEventKind::HelpDialog: {
                const QString command =
                    Below(2) == 0 ? QStringLiteral("mnGameRules") : QStringLiteral("mnAbout");
                frmMain->findChild<QAction*>(command)->trigger();
                return command;
            }
        }
        return {};
    }

    // While cells are open the keys are on one of them, and a key changes that one alone, as
    // a click would; a digit gives its colour.
    QStringList BoardKeyProblems(const TWindowSnapshot& before, const TWindowSnapshot& after) {
        const bool open = before.choosingCode || !Over(before);
        if (!open) {
            return after == before ? QStringList()
                                   : QStringList{QStringLiteral("a key changed a finished game")};
        }
        // Also catches a missing focus, since the empty name matches no cell.
        if (!TakesPresses(before, pressed)) {
            return {QStringLiteral("the keys are on %1, not on an open cell").arg(pressed)};
        }
        int steps = boardKey.steps;
        if (boardKey.key >= Qt::Key_1 && boardKey.key <= Qt::Key_6) {
            const int current = ColorNumberOf(before.looks.at(pressed).color);
            // Steps forward from the present colour to the digit. With six colours, key 2 on
            // colour 5 gives (2 - 5 + 6) % 6 = 3, that is 5, 6, 1, 2. Adding ColorCount keeps the
            // sum from going negative, where % would give a negative result; a digit equal to the
            // present colour gives 0.
            steps = (boardKey.key - Qt::Key_1 + 1 - current + ColorCount) % ColorCount;
        }
        // With zero steps this equals the snapshot before, so keys that only move the focus may
        // not touch a colour.
        const TWindowSnapshot expected = WithColorAdvanced(before, pressed, steps);
        if (after != expected) {
            return {QStringLiteral("the key changed more than it may: ") +
                    DifferencesBetween(expected, after)};
        }
        // The focus may have moved to another cell, but it must be one that is open in the new
        // state.
        if (!TakesPresses(after, frmMain->focusWidget()->objectName())) {
            return {QStringLiteral("the key left the focus off the open cells")};
        }
        return {};
    }

    // Judges the event by its kind first, then by the rules that hold after any event. The order
    // matters: Enter and NewGame update progress, which StateProblems and BoardProblemsOf then
    // rely on.
    QStringList Check(const TWindowSnapshot& before, const TWindowSnapshot& after) {
        const std::vector<TAnswered> boxes = answerer.TakeSeen();
        counts.boxes += static_cast<int>(boxes.size());
        QStringList problems = answerer.TakeProblems();
        switch (kind) {
            case TEventKind::PressEditable:
            case TEventKind::PressAny:
            case TEventKind::DoubleClick: {
                // A double-click counts as two presses, so an open cell must end two colours
                // further on; a closed cell must not change.
                const int presses = kind == TEventKind::DoubleClick ? 2 : 1;
                const TWindowSnapshot expected = TakesPresses(before, pressed)
                                                     ? WithColorAdvanced(before, pressed, presses)
                                                     : before;
                if (after != expected) {
                    problems << QStringLiteral("the press changed more than it may: ") +
                                    DifferencesBetween(expected, after);
                }
                break;
            }
            case TEventKind::BoardKey:
                problems << BoardKeyProblems(before, after);
                break;
            case TEventKind::OtherKey:
            case TEventKind::HelpDialog:
                // The answerer keeps a running total, so it is copied here and not added.
                counts.dialogs = answerer.DialogsClosed();
                if (after != before) {
                    problems << QStringLiteral("the event changed the game: ") +
                                    DifferencesBetween(before, after);
                }
                break;
            case TEventKind::Enter:
                problems << EnterProblems(before, after, boxes);
                break;
            case TEventKind::NewGame:
                // Must be cleared before StateProblems runs, which demands zero rows while the
                // secret is being chosen.
                progress = {};
                ++counts.games;
                if (!after.choosingCode || after.userCode != FreshCode) {
                    problems << QStringLiteral(
                        "a new game does not start with choosing the secret");
                }
                break;
        }
        // Only message boxes are recorded in this list, so help dialogs do not trip this test.
        if (kind != TEventKind::Enter && !boxes.empty()) {
            problems << QStringLiteral("a box appeared without Enter: ") + boxes.front().text;
        }
        // Counts the step into the finished state, so further events on a finished game add
        // nothing and a game given up midway is not counted.
        if (Over(after) && !Over(before)) {
            ++counts.gamesFinished;
        }
        problems << StateProblems(after, progress) << BoardProblemsOf(after, progress);
        if (QApplication::activeModalWidget() != nullptr ||
            QApplication::activePopupWidget() != nullptr) {
            problems << QStringLiteral("a modal window is still open");
        }
        if (QApplication::overrideCursor() != nullptr) {
            problems << QStringLiteral("the hourglass stayed on");
        }
        return problems;
    }

    QStringList EnterProblems(const TWindowSnapshot& before, const TWindowSnapshot& after,
                              const std::vector<TAnswered>& boxes) {
        QStringList problems;
        // Must come first: in a finished game moveCount is past the last row and there is no open
        // row to read below.
        if (Over(before)) {
            if (after != before || !boxes.empty()) {
                problems << QStringLiteral("Enter acted on a finished game");
            }
            return problems;
        }
        const TCode& entered =
            before.choosingCode ? before.userCode : before.userMoves[before.moveCount];
        // The secret and a guess follow the same rule: a repeat brings exactly one box with the
        // refusal text and changes nothing.
        if (HasRepeatedColor(entered)) {
            ++counts.refusals;
            if (after != before) {
                problems << QStringLiteral("a refused row changed the game: ") +
                                DifferencesBetween(before, after);
            }
            if (boxes.size() != 1 || boxes.front().text != RefusalText) {
                problems << QStringLiteral("a repeated colour was not refused with its message");
            }
            return problems;
        }
        if (before.choosingCode) {
            if (after.choosingCode || !boxes.empty()) {
                problems << QStringLiteral("a secret of four colours was not accepted");
            }
            return problems;
        }
        // Taken from the state before Enter, because the end of the game moves the later counter
        // to AttemptCount. With moveCount 2 the row scored has index 2 and three rows are then
        // played.
        const int row = before.moveCount;
        progress.rowsPlayed = row + 1;
        // Uses the earlier state as well: the row in which the user agrees to play on was still
        // answered by the computer, and only the following ones are played alone.
        if (!before.userPlaysOn) {
            progress.rowsAnswered = row + 1;
        }
        ++counts.rowsPlayed;
        counts.rowsPlayedAlone += before.userPlaysOn ? 1 : 0;
        problems << FrozenRowProblems(before, after, row);
        problems << EndOfRowBoxProblems(before, after, boxes, row);
        return problems;
    }

    // Rows finished before this one keep their cells and pegs on both boards.
    static QStringList FrozenRowProblems(const TWindowSnapshot& before,
                                         const TWindowSnapshot& after, int row) {
        QStringList problems;
        // Stops short of the row just scored, which does change; after the first row there is
        // nothing to compare.
        for (int earlier = 0; earlier < row; ++earlier) {
            for (const QString& prefix :
                 {ComputerCellPrefix, ComputerPegPrefix, UserCellPrefix, UserPegPrefix}) {
                for (int position = 0; position < PositionCount; ++position) {
                    const QString name = CellName(prefix, earlier + 1, position + 1);
                    if (before.looks.at(name) != after.looks.at(name)) {
                        problems << name + QStringLiteral(" of a finished row changed");
                    }
                }
            }
        }
        if (after.userCode != before.userCode) {
            problems << QStringLiteral("the user's secret changed during play");
        }
        return problems;
    }

    // The message or question a row ends with, asked while the secret is still hidden, and
    // the state its answer leads to.
    static QStringList EndOfRowBoxProblems(const TWindowSnapshot& before,
                                           const TWindowSnapshot& after,
                                           const std::vector<TAnswered>& boxes, int row) {
        const bool userSolved = after.userScores[row] == SolvedScore;
        // Once the user plays alone the computer has no new move in this row, so its score there
        // must not be read as a win.
        const bool computerSolved = !before.userPlaysOn && after.computerScores[row] == SolvedScore;
        QString expected;
        // The user alone gives the win text and both together the draw. The computer alone gives
        // the question, or its win text in the last row, where no row is left to play. With
        // neither solved, or with the user already playing alone, no box is expected.
        if (!before.userPlaysOn && userSolved) {
            expected = computerSolved ? DrawText : UserWinsText;
        } else if (computerSolved && !userSolved) {
            expected = row + 1 == AttemptCount ? ComputerWinsText : PlayOnQuestion;
        }
        QStringList problems;
        if (expected.isEmpty()) {
            if (!boxes.empty()) {
                problems << QStringLiteral("unexpected box: ") + boxes.front().text;
            }
            return problems;
        }
        // Returns at once, since the checks below need the one expected box.
        if (boxes.size() != 1 || boxes.front().text != expected) {
            problems << QStringLiteral("the row did not end with \"%1\"").arg(expected);
            return problems;
        }
        const TAnswered& box = boxes.front();
        if (!box.secretHidden) {
            problems << QStringLiteral("the secret was shown before the box was answered");
        }
        if (expected == PlayOnQuestion) {
            if (!box.stayedOpenWhenRefused) {
                problems << QStringLiteral("Esc or the close box answered the question");
            }
            // Yes must leave the game running with userPlaysOn set, No must end it with
            // userPlaysOn clear. So Over(after) and goesOn have to differ, and equality is the
            // failure.
            const bool goesOn = box.answer == QMessageBox::Yes;
            if (after.userPlaysOn != goesOn || Over(after) == goesOn) {
                problems << QStringLiteral("the answer to the question was not followed");
            }
        }
        return problems;
    }

    // Declared before the answerer, which holds a reference to it, so it is created first and
    // destroyed last.
    std::mt19937 random;
    TRandomAnswerer answerer;
    std::vector<TShape*> shapes;
    QWindow* window = nullptr;
    // This and the next two fields describe the latest event; RunEvent sets them and Check reads
    // them.
    TEventKind kind = TEventKind::PressAny;
    QString pressed;
    TBoardKey boardKey{};
    TProgress progress;
    TCounts counts;
    std::deque<QString> recent;
};

}  // namespace

class SoakTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() { QuietOffscreenBoxes(); }
    void randomUseKeepsTheGameConsistent();
};

void SoakTest::randomUseKeepsTheGameConsistent() {
    const int eventCount = EnvironmentNumber("CHROMAKOD_SOAK_EVENTS", DefaultEventCount);
    // One seed goes to both the program and the soak, so the number in a failure message is all
    // that is needed to set CHROMAKOD_SOAK_SEED for a repeat.
    const auto seed = static_cast<unsigned>(EnvironmentNumber("CHROMAKOD_SOAK_SEED", DefaultSeed));
    StartProgram(seed);
    // The keys and focusWidget depend on the window being active, so no event may be sent before
    // this.
    QVERIFY(QTest::qWaitForWindowActive(frmMain));
    TSoak soak(seed);
    for (int event = 1; event <= eventCount; ++event) {
        const QStringList problems = soak.Step();
        // Stops at the first bad event, because a game in a wrong state would make later checks
        // fail as well. QFAIL leaves the function.
        if (!problems.isEmpty()) {
            QFAIL(qPrintable(QStringLiteral("seed %1, event %2: %3\nlast events:\n  %4")
                                 .arg(seed)
                                 .arg(event)
                                 .arg(problems.join(QStringLiteral("; ")), soak.RecentEvents())));
        }
    }
    // The totals are printed to show how much of the game a seed reached, such as finished games
    // and rows played alone; apart from the event count they are not checked.
    const TCounts& counts = soak.Counts();
    qInfo(
        "%d events: %d games started, %d finished, %d rows played (%d of them alone), %d "
        "refused, %d boxes answered, %d help dialogs closed",
        counts.events, counts.games, counts.gamesFinished, counts.rowsPlayed,
        counts.rowsPlayedAlone, counts.refusals, counts.boxes, counts.dialogs);
    QCOMPARE(counts.events, eventCount);
}

QTEST_MAIN(SoakTest)
#include "tst_soak.moc"
