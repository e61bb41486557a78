// SPDX-FileCopyrightText: 2026 The Chromakod developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Plays the main window the way a person does: presses on the circles through the window
// system (so hidden circles and double-clicks behave as on a desktop), keys on the window, and
// every message box answered as it appears, with a record of what each box said and what the
// board showed while it was up.

#include <QMessageBox>
#include <QMetaType>
#include <QObject>
#include <QStringList>
#include <map>
#include <optional>
#include <vector>

#include "Colors.h"
#include "TestSupport.h"
#include "UComputerMoves.h"

// The game's words, written out again here so that the tests hold the program to them.
inline const QString CaptionText = QStringLiteral("Хромакод");
inline const QString RefusalText = QStringLiteral("Выберите разные цвета!");
inline const QString DrawText = QStringLiteral("Ничья!");
inline const QString UserWinsText = QStringLiteral("Вы выиграли!");
inline const QString ComputerWinsText = QStringLiteral("Компьютер выиграл.");
inline const QString PlayOnQuestion = QStringLiteral("Компьютер выиграл. Хотите доиграть?");

enum class TPress { Left, Right, Middle, DoubleClick };
enum class TAnswer { Yes, No };

struct TBoxSeen {
    QString text;
    QString caption;
    QMessageBox::StandardButtons buttons;
    bool yesIsDefault = false;
    // The computer's secret was still covered (black cells, "?" marks) while the box was up.
    bool secretHidden = false;
    // For a question: Esc and closing the box left it open.
    bool refusesEscapeAndClose = false;
    // "Family pixels" of the text and of every button, each once.
    QStringList fonts;
    // Pixels between the box's left and right edges and its text's ink; the margin its layout
    // keeps; whether the box is wider than its text and margins need (for its caption or its
    // buttons).
    int textLeft = -1;
    int textRight = -1;
    int layoutMargin = -1;
    bool widerThanText = false;
};

// Answers every modal box: questions with the chosen answer, plain messages with OK.
class TBoxAnswerer : public TModalWatcher {
  public:
    void AnswerQuestionsWith(TAnswer answer) { questionAnswer = answer; }
    std::vector<TBoxSeen> TakeSeen();

  protected:
    void Answer(QWidget* box) override;

  private:
    TAnswer questionAnswer = TAnswer::No;
    std::vector<TBoxSeen> seen;
};

class TGamePlayer {
  public:
    void Press(const QString& shapeName, TPress press = TPress::Left);
    void PressUserChoice(int position, TPress press = TPress::Left);
    void PressComputerCell(int row, int position, TPress press = TPress::Left);
    // Puts a left press and release at the shape's place into the window's queue, as a player
    // clicking while the program is busy; whatever is there when the queue is next served gets it.
    void QueuePress(const QString& shapeName);

    // Presses each of the user's secret cells until it shows the colour of `code`.
    void ChooseSecret(TCode code);
    // Presses each cell of `row` on the computer's board until it shows the colour of `guess`.
    void EnterGuess(int row, TCode guess);

    // Presses the key on the main window and returns the boxes it brought up, all answered.
    std::vector<TBoxSeen> PressKey(Qt::Key key, Qt::KeyboardModifiers modifiers = {});
    std::vector<TBoxSeen> PressEnter() { return PressKey(Qt::Key_Return); }
    void AnswerQuestionsWith(TAnswer answer) { answerer.AnswerQuestionsWith(answer); }

    // The "Новая игра" menu command.
    void StartNewGame();

  private:
    void PressUntilShown(const QString& shapeName, TColor color);

    TBoxAnswerer answerer;
};

// Everything a player can see of the window, plus the game state behind it.
struct TWindowSnapshot {
    struct TLook {
        bool visible = false;
        TScreenColor color = 0;  // labels: always 0
        friend bool operator==(const TLook&, const TLook&) = default;
    };
    std::map<QString, TLook> looks;  // every circle and label of the window, by name
    bool choosingCode = false;
    int moveCount = 0;
    bool userPlaysOn = false;
    TCode computerCode{};
    TCode userCode{};
    TMoves userMoves{};
    TMoves computerMoves{};
    TScores userScores{};
    TScores computerScores{};

    friend bool operator==(const TWindowSnapshot&, const TWindowSnapshot&) = default;
};

TWindowSnapshot TakeSnapshot();
// What a press on `name` should leave: the colour it edits (a secret or guess cell) advanced by
// `steps`, in the state and on the circle.
TWindowSnapshot WithColorAdvanced(TWindowSnapshot snapshot, const QString& name, int steps);
// Names of whatever differs, for failure messages; empty when equal.
QString DifferencesBetween(const TWindowSnapshot& expected, const TWindowSnapshot& actual);

// What the board should show after some rows of play.
struct TBoardExpectation {
    int userRows = 0;      // rows the user has completed
    int computerRows = 0;  // rows the computer has answered
    bool rowOpen = false;  // the user's next row is ready for input
    bool secretShown = false;
    TCode computerFirstGuess{};  // needed when computerRows >= 1
};

// Checks every circle and "?" mark against the expectation and the rules: the user's rows and
// their pegs, the computer's rows as the rules module plays them for that history, the hidden
// rest, both secret rows. Returns one line per problem.
QStringList BoardProblems(const TBoardExpectation& expected);

// ComputerMove for the computer's first `rowsPlayed` rows, remembered across calls.
TCode RulesComputerMove(int rowsPlayed, const TMoves& moves, const TScores& scores);

// 0 when the colour is none of the six code colours.
TColor ColorNumberOf(TScreenColor color);

// The codes the game's random source will draw next, without disturbing it: the source is
// replayed from `seed` through the `drawnSoFar` codes the game has already drawn, and left
// there, so `drawnSoFar` must be where the game stands.
std::vector<TCode> CodesDrawnAfter(unsigned seed, int drawnSoFar, int count);

// Codes the game's random source gives: the computer's secret at every new game, then the
// computer's first guess on row 1.
inline constexpr int CodesDrawnByNewGame = 1;
inline constexpr int CodesDrawnByFirstRow = 1;

// The computer's first guess in the game StartProgram(seed) began. Call only before row 1 is
// played: the look-ahead leaves the source where a new game left it.
TCode ComputerFirstGuess(unsigned seed);

// The first secret (in enumeration order) that the computer, opening with `firstGuess`, finds
// on exactly `row`.
std::optional<TCode> SecretFoundOnRow(TCode firstGuess, int row);

// A code of four different colours other than `avoid`, different for different `row`s.
TCode WrongGuess(int row, TCode avoid);

// The score as printed in failure messages: "gray G white W".
QString Describe(TScore score);
QString Describe(TCode code);

Q_DECLARE_METATYPE(TCode)
// Codes in Qt Test's failure messages, e.g. "3642".
char* toString(const TCode& code);
