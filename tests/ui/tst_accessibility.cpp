// SPDX-FileCopyrightText: 2026 The Chromakod developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What a screen reader finds in the program: every circle of the board named for what it shows
// and silent while hidden, the pictures silent, the labels as they read, and the text of every
// message box and dialog.
//
// Offscreen, Qt's accessibility stays inactive (QAccessible::setActive only informs observers),
// so change events never reach an update handler; the tests read the names back instead, as a
// screen reader does after Qt's NameChanged event.

#include <QAbstractButton>
#include <QAccessible>
#include <QAction>
#include <QDialog>
#include <QHash>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QTest>
#include <functional>
#include <optional>

#include "GameDriver.h"
#include "Image.h"
#include "Label.h"
#include "Palette.h"
#include "Shape.h"
#include "TestSupport.h"
#include "UMain.h"

namespace {

// ReachStage and messageBoxesReachTheTree pass this one value both to StartProgram and to
// ComputerFirstGuess. The two must agree, or the predicted first guess would not belong to the
// game being played.
constexpr unsigned Seed = 5;
// Late enough that the computer asks nothing while the tests play their rows.
constexpr int ComputerFindsOnRow = 5;
// ThirdRowOpen and Won both play rows 1 and 2 wrong; Won then enters the secret on row 3. It has
// to stay below ComputerFindsOnRow, so that the computer has not won before the user does.
constexpr int RowOfTheWin = 3;

const QString CellText = QStringLiteral("%1, ряд %2, позиция %3: %4");
const QString PegText = QStringLiteral("%1, ряд %2, фишка %3: %4");
const QString ComputerSecretText = QStringLiteral("Секрет компьютера, позиция %1: %2");
const QString UserSecretText = QStringLiteral("Секрет пользователя, позиция %1: %2");
const QString ScoreText = QStringLiteral("Оценка ряда %1: %2");
const QString OpenRowHint =
    QStringLiteral("Ваш ход: щелчок, пробел или цифра от 1 до 6 меняет цвет, Enter отправляет ряд");
const QString ChoosingHint = QStringLiteral(
    "Ваш секрет: щелчок, пробел или цифра от 1 до 6 меняет цвет, Enter подтверждает");
const QString HiddenSecretHint = QStringLiteral("Откроется в конце игры");

// Choosing is the state right after the start. ThirdRowOpen has two wrong rows behind it.
// PlayingOn has one, with the computer already the winner and row 2 open. Won ends with the secret
// entered on row 3.
enum class TStage { Choosing, ThirdRowOpen, PlayingOn, Won };
// The message box a test brings up.
enum class TBoxShown { Refusal, Question, UserWins };

struct TBoardSide {
    QString cellPrefix;
    QString pegPrefix;
    QString header;
    // True for the board on which the user guesses. Only there can an open row carry OpenRowHint;
    // on the other board the cells are described by the row's score throughout.
    bool takesGuesses;
};

const TBoardSide ComputerBoard{ComputerCellPrefix, ComputerPegPrefix, QStringLiteral("Компьютер"),
                               true};
const TBoardSide UserBoard{UserCellPrefix, UserPegPrefix, QStringLiteral("Пользователь"), false};

// The palette's own table: the name beside the fill's entry.
QString ColorNameOf(TScreenColor fill) {
    // A fill outside the palette yields a bracketed marker instead of an empty string, so the
    // expected name still shows in the problem text which part had no match.
    const QStringView name = CodeColorNameOf(fill);
    return name.isEmpty() ? QStringLiteral("<no code colour>") : name.toString();
}

QString PegColorNameOf(TScreenColor fill) {
    // Uses the singular form, since a peg's own name speaks of one peg; the plural appears only in
    // the score, through Counted.
    return fill == GrayPegColor    ? GrayPegName.one.toString()
           : fill == WhitePegColor ? WhitePegName.one.toString()
                                   : QStringLiteral("<no peg colour>");
}

QString Counted(int count, const TPegColorName& color) {
    // One takes the singular, anything else the plural; ScoreShown leaves zero out before calling.
    // In Russian a single plural form serves two to four, while five and more need another, so
    // these two forms suit a row of four pegs at most.
    return QString::number(count) + QLatin1Char(' ') +
           (count == 1 ? color.one : color.several).toString();
}

// What the row's pegs show, counted on the screen.
QString ScoreShown(const TBoardSide& side, int row) {
    // Only visible pegs count, so a row without a score comes out as "нет фишек". A visible peg of
    // some other colour adds to neither count; it is reported through the marker that
    // PegColorNameOf gives it.
    int gray = 0;
    int white = 0;
    for (int peg = 1; peg <= PositionCount; ++peg) {
        const TShape* shape = FindShape(CellName(side.pegPrefix, row, peg));
        if (shape->isVisible()) {
            gray += shape->BrushColor() == GrayPegColor ? 1 : 0;
            white += shape->BrushColor() == WhitePegColor ? 1 : 0;
        }
    }
    QStringList parts;
    // Gray is listed before white, and a colour without pegs is dropped. Two gray pegs and one
    // white give the parts for 2 and 1, joined by a comma; with no gray the white part stands
    // alone.
    for (const auto& [count, color] : {std::pair{gray, GrayPegName}, {white, WhitePegName}}) {
        if (count > 0) {
            parts << Counted(count, color);
        }
    }
    return ScoreText.arg(row).arg(parts.isEmpty() ? QStringLiteral("нет фишек")
                                                  : parts.join(QStringLiteral(", ")));
}

int OpenRow() {
    // Moves() counts the rows already played, so after two of them the open row is 3. Zero stands
    // for no open row, while choosing or once AttemptCount rows are played; as rows count from 1,
    // it equals none of them.
    const bool playing = !frmMain->IsChoosingCode() && frmMain->Moves() < AttemptCount;
    return playing ? frmMain->Moves() + 1 : 0;
}

// Every object in the accessible tree below `root`, by the object it stands for.
void CollectTree(QAccessibleInterface* root, QHash<QObject*, QAccessibleInterface*>& tree) {
    // Walks depth first and leaves `root` itself out. A null child is skipped with whatever would
    // lie below it. Interfaces without a QObject share the null key, where a later insert replaces
    // the earlier one, so look entries up by widget.
    for (int i = 0; i < root->childCount(); ++i) {
        QAccessibleInterface* child = root->child(i);
        if (child != nullptr) {
            tree.insert(child->object(), child);
            CollectTree(child, tree);
        }
    }
}

QHash<QObject*, QAccessibleInterface*> TreeOf(QWidget* window) {
    // The interfaces belong to Qt and must not be deleted here. They are of use only while their
    // widgets live, so build the map afresh for each reading instead of keeping it.
    QHash<QObject*, QAccessibleInterface*> tree;
    CollectTree(QAccessible::queryAccessibleInterface(window), tree);
    return tree;
}

// Texts a screen reader can reach in a window: names, values and the text of text boxes.
QStringList TextsIn(QWidget* window) {
    QStringList texts;
    const auto tree = TreeOf(window);
    for (QAccessibleInterface* node : tree) {
        // Name and value are both collected because controls differ in where they expose their
        // text. Blank entries do no harm: the list is only searched for texts that are on show.
        texts << node->text(QAccessible::Name) << node->text(QAccessible::Value);
        // A text box offers its contents through the text interface, read here from offset 0 to
        // the character count, thus including what is scrolled out of view.
        if (QAccessibleTextInterface* text = node->textInterface()) {
            texts << text->text(0, text->characterCount());
        }
    }
    return texts;
}

// A shown circle is in the window's tree, visible, with exactly these words; a hidden one is
// left out or marked invisible, and says nothing.
void CheckSpoken(const QHash<QObject*, QAccessibleInterface*>& tree, const QString& objectName,
                 const QString& name, const QString& description, QStringList& problems) {
    // Problems are collected, not asserted, so one run names each circle that is wrong. It also
    // matters inside ReadModal's callback, where leaving early would keep the modal window open.
    TShape* shape = FindShape(objectName);
    QAccessibleInterface* node = tree.value(shape);
    if (!shape->isVisible()) {
        if (node != nullptr && !node->state().invisible) {
            problems << objectName + QStringLiteral(" is hidden but not invisible in the tree");
        }
        // Read from the widget and not from the node, because a hidden circle may have no node at
        // all.
        if (!shape->accessibleName().isEmpty() || !shape->accessibleDescription().isEmpty()) {
            problems << objectName + QStringLiteral(" is hidden but still says \"") +
                            shape->accessibleName() + QStringLiteral("\"");
        }
        // For a hidden circle the expected name and description are ignored, so callers may pass
        // what it would say if it were shown.
        return;
    }
    if (node == nullptr || node->state().invisible) {
        problems << objectName + QStringLiteral(" is shown but not visible in the tree");
        return;
    }
    // The node's text is compared, not the widget's property: it is what the screen reader gets
    // after Qt has made its own choice of name.
    if (node->text(QAccessible::Name) != name) {
        problems << objectName + QStringLiteral(" says \"%1\", not \"%2\"")
                                     .arg(node->text(QAccessible::Name), name);
    }
    if (node->text(QAccessible::Description) != description) {
        problems << objectName + QStringLiteral(" describes itself as \"%1\", not \"%2\"")
                                     .arg(node->text(QAccessible::Description), description);
    }
}

void CheckBoardSide(const QHash<QObject*, QAccessibleInterface*>& tree, const TBoardSide& side,
                    QStringList& problems) {
    for (int row = 1; row <= AttemptCount; ++row) {
        const QString score = ScoreShown(side, row);
        // The open row has no score yet, so its cells explain how to play it instead. After two
        // rows that is row 3 of the computer's board. While choosing, OpenRow() is 0 and each row
        // gets its score text.
        const QString cellDescription = side.takesGuesses && row == OpenRow() ? OpenRowHint : score;
        for (int position = 1; position <= PositionCount; ++position) {
            const QString cell = CellName(side.cellPrefix, row, position);
            // The colour comes from the shape as drawn, not from the game's state, so the check
            // ties the spoken name to what a sighted player sees.
            const QString color = ColorNameOf(FindShape(cell)->BrushColor());
            CheckSpoken(tree, cell, CellText.arg(side.header).arg(row).arg(position).arg(color),
                        cellDescription, problems);
        }
        // Each visible peg is described by the score of its whole row, so a reader landing on any
        // one of them hears the full result.
        for (int peg = 1; peg <= PositionCount; ++peg) {
            const QString shape = CellName(side.pegPrefix, row, peg);
            const QString color = PegColorNameOf(FindShape(shape)->BrushColor());
            CheckSpoken(tree, shape, PegText.arg(side.header).arg(row).arg(peg).arg(color), score,
                        problems);
        }
    }
}

void CheckSecretRows(const QHash<QObject*, QAccessibleInterface*>& tree, QStringList& problems) {
    for (int i = 1; i <= PositionCount; ++i) {
        // The computer's secret is covered while its "?" marks are up.
        const bool covered = FindLabel(ItemName(QuestionPrefix, i))->isVisible();
        const QString computerCell = ItemName(ComputerChoicePrefix, i);
        // While covered, the cell must say "скрыт" whatever fill lies beneath, since the colour's
        // name would give the secret away to the listener.
        const QString computerColor =
            covered ? QStringLiteral("скрыт") : ColorNameOf(FindShape(computerCell)->BrushColor());
        // Once the marks are gone the hint must go too: a revealed secret is expected to have an
        // empty description.
        CheckSpoken(tree, computerCell, ComputerSecretText.arg(i).arg(computerColor),
                    covered ? HiddenSecretHint : QString(), problems);

        const QString userCell = ItemName(UserChoicePrefix, i);
        // The user's own secret is named by its colours at each stage. Only the description
        // changes: the hint is there while the cells can still be pressed and is empty afterwards.
        CheckSpoken(tree, userCell,
                    UserSecretText.arg(i).arg(ColorNameOf(FindShape(userCell)->BrushColor())),
                    frmMain->IsChoosingCode() ? ChoosingHint : QString(), problems);
    }
}

// Plays from a fresh start to the stage with real presses and keys; every box that comes up
// is answered.
void ReachStage(TStage stage) {
    // A failed QVERIFY in here returns from this helper only, not from the test that called it;
    // the caller learns of it from QTest::currentTestFailed().
    StartProgram(Seed);
    if (stage == TStage::Choosing) {
        return;
    }
    TGamePlayer player;
    const bool playOn = stage == TStage::PlayingOn;
    // To play on, the computer must win at once: the user's secret is its first guess.
    const std::optional<TCode> userSecret =
        playOn ? ComputerFirstGuess(Seed)
               : SecretFoundOnRow(ComputerFirstGuess(Seed), ComputerFindsOnRow);
    // The search for a secret that the computer finds on row 5 can come back empty; without one
    // the stage cannot be set up.
    QVERIFY(userSecret.has_value());
    player.ChooseSecret(*userSecret);
    player.PressEnter();
    // When playing on, the computer's win on row 1 brings up the question whether to continue; Yes
    // keeps the game going so that row 2 opens.
    player.AnswerQuestionsWith(TAnswer::Yes);
    // Taken from the form so that the wrong rows can steer clear of it and the winning row can
    // match it.
    const TCode computerSecret = frmMain->SecretOfComputer();
    // Playing on needs one wrong row, which leaves row 2 open. The other two stages need 3 - 1 =
    // 2, which leaves row 3 open.
    const int wrongRows = playOn ? 1 : RowOfTheWin - 1;
    for (int row = 1; row <= wrongRows; ++row) {
        player.EnterGuess(row, WrongGuess(row, computerSecret));
        player.PressEnter();
    }
    if (stage == TStage::Won) {
        player.EnterGuess(RowOfTheWin, computerSecret);
        player.PressEnter();
    }
}

// What a box or dialog shows that a reader must be able to reach: the text of its labels and
// text boxes and its buttons' captions.
QStringList TextsShownIn(QWidget* window) {
    // Call this while the window is up: isVisible() is false for the children of a closed window,
    // and its labels and buttons would then be missing from the list.
    QStringList shown;
    for (const QLabel* label : window->findChildren<QLabel*>()) {
        if (label->isVisible() && !label->text().isEmpty()) {
            shown << label->text();
        }
    }
    for (const QPlainTextEdit* memo : window->findChildren<QPlainTextEdit*>()) {
        shown << memo->toPlainText();
    }
    for (const QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
        if (button->isVisible()) {
            shown << button->text();
        }
    }
    return shown;
}

QStringList Unreachable(QWidget* window) {
    const QStringList reachable = TextsIn(window);
    QStringList missing;
    for (const QString& text : TextsShownIn(window)) {
        // Whole strings are compared, so a label whose text is spoken only in part, or with words
        // added, counts as missing. An empty result means that each shown text was found.
        if (!reachable.contains(text)) {
            missing << text;
        }
    }
    return missing;
}

// Labels of a window that a screen reader, reading the window's own text, passes over as
// belonging to a field: those that can take the focus or stand in a relation.
QStringList TextsOfFields(QWidget* window) {
    QStringList texts;
    for (QAccessibleInterface* node : TreeOf(window)) {
        // A label becomes focusable when, for example, its text can be selected by keyboard, and
        // gets a relation when it is made the buddy of a field.
        if (node->role() == QAccessible::StaticText &&
            (node->state().focusable || !node->relations().isEmpty())) {
            texts << node->text(QAccessible::Name);
        }
    }
    return texts;
}

// Every circle of the main window, checked as a screen reader finds it.
QStringList BoardProblems() {
    // One tree serves all three checks, so they judge the same moment. It is read anew at each
    // call because circles appear and vanish as the game goes on.
    const auto tree = TreeOf(frmMain);
    QStringList problems;
    CheckBoardSide(tree, ComputerBoard, problems);
    CheckBoardSide(tree, UserBoard, problems);
    CheckSecretRows(tree, problems);
    return problems;
}

// Plain copies of what was seen, because the comparisons run after the modal window has closed and
// its widgets can no longer be asked.
struct TModalSeen {
    QString caption;
    QString accessibleCaption;
    QStringList shown;
    QStringList unreachable;
    QStringList textsOfFields;
    // The board behind the modal window, read while it is up.
    QStringList boardProblems;
};

// Presses a key or runs a command that brings up a modal window, reads the window's tree while
// it is up and closes it with `close`.
TModalSeen ReadModal(const std::function<void()>& open,
                     const std::function<void(QWidget*)>& close) {
    TModalSeen seen;
    // The answerer must exist before open() is called: open() stays in the modal loop until the
    // window is closed, and only this callback can read and close it. The references it captures
    // outlive that loop.
    TModalAnswerer answerer([&seen, &close](QWidget* modal) {
        seen.caption = modal->windowTitle();
        seen.accessibleCaption =
            QAccessible::queryAccessibleInterface(modal)->text(QAccessible::Name);
        seen.shown = TextsShownIn(modal);
        seen.unreachable = Unreachable(modal);
        seen.textsOfFields = TextsOfFields(modal);
        seen.boardProblems = BoardProblems();
        // Closing comes last, since everything above needs the window still visible.
        close(modal);
    });
    open();
    if (!answerer.Answered()) {
        // With no window the lists would stay empty and look like success. The marker makes the
        // callers' first check fail and tell why.
        seen.unreachable << QStringLiteral("<no modal window came up>");
    }
    return seen;
}

}  // namespace

// Lets the enums travel through addColumn and QFETCH. The macro specialises a Qt template, so it
// has to stand at global scope, outside the unnamed namespace.
Q_DECLARE_METATYPE(TStage)
Q_DECLARE_METATYPE(TBoxShown)

class AccessibilityTest : public QObject {
    Q_OBJECT

  private slots:
    void everyCircleSaysWhatItShows_data();
    void everyCircleSaysWhatItShows();
    void nameFollowsAColourChange_data();
    void nameFollowsAColourChange();
    void pressActionOnExactlyTheActiveCells_data();
    void pressActionOnExactlyTheActiveCells();
    void pressActionDoesWhatAPressDoes();
    void enterIsAnnounced_data();
    void enterIsAnnounced();
    void picturesAreSilentAndLabelsReadAsTheyStand();
    void messageBoxesReachTheTree_data();
    void messageBoxesReachTheTree();
    void dialogsReachTheTree_data();
    void dialogsReachTheTree();
    void boxWaitsUntilEnterIsReleased_data();
    void boxWaitsUntilEnterIsReleased();
};

void AccessibilityTest::everyCircleSaysWhatItShows_data() {
    // pressActionOnExactlyTheActiveCells borrows these rows, so a stage added here runs in both
    // tests.
    QTest::addColumn<TStage>("stage");
    QTest::newRow("choosing the secret") << TStage::Choosing;
    QTest::newRow("third row open after two rows") << TStage::ThirdRowOpen;
    QTest::newRow("playing on after the computer won") << TStage::PlayingOn;
    QTest::newRow("won on the third row, secret revealed") << TStage::Won;
}

void AccessibilityTest::everyCircleSaysWhatItShows() {
    QFETCH(TStage, stage);
    ReachStage(stage);
    if (QTest::currentTestFailed()) {
        return;
    }
    const QStringList problems = BoardProblems();
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
}

void AccessibilityTest::nameFollowsAColourChange_data() {
    QTest::addColumn<TStage>("stage");
    QTest::addColumn<QString>("shape");
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("after");
    // A new secret and every new row start at colour 1; a press moves on to colour 2.
    QTest::newRow("user's secret cell while choosing")
        << TStage::Choosing << QStringLiteral("shpUserChoice2")
        << QStringLiteral("Секрет пользователя, позиция 2: красный")
        << QStringLiteral("Секрет пользователя, позиция 2: тёмно-зелёный");
    // The digits of a cell's object name are row and position: shpComputer34 is row 3, position 4.
    // The stage must have that row open, or the press would change nothing.
    QTest::newRow("cell of the open row")
        << TStage::ThirdRowOpen << QStringLiteral("shpComputer34")
        << QStringLiteral("Компьютер, ряд 3, позиция 4: красный")
        << QStringLiteral("Компьютер, ряд 3, позиция 4: тёмно-зелёный");
}

void AccessibilityTest::nameFollowsAColourChange() {
    QFETCH(TStage, stage);
    QFETCH(QString, shape);
    QFETCH(QString, before);
    QFETCH(QString, after);
    ReachStage(stage);
    // The same interface is read before and after the press, as a screen reader holding on to it
    // would do.
    QAccessibleInterface* node = QAccessible::queryAccessibleInterface(FindShape(shape));
    QCOMPARE(node->text(QAccessible::Name), before);
    TGamePlayer().Press(shape);
    QCOMPARE(node->text(QAccessible::Name), after);
}

void AccessibilityTest::pressActionOnExactlyTheActiveCells_data() {
    everyCircleSaysWhatItShows_data();
}

// While choosing, the user's secret cells; later, the open row's cells; nothing else.
void AccessibilityTest::pressActionOnExactlyTheActiveCells() {
    QFETCH(TStage, stage);
    ReachStage(stage);
    if (QTest::currentTestFailed()) {
        return;
    }
    QStringList active;
    for (int i = 1; i <= PositionCount; ++i) {
        // With no row open, OpenRow() is 0 and the names built here match no cell of rows 1 to
        // AttemptCount, so no shape is expected to offer the action.
        active << (frmMain->IsChoosingCode() ? ItemName(UserChoicePrefix, i)
                                             : CellName(ComputerCellPrefix, OpenRow(), i));
    }
    QStringList problems;
    for (TShape* shape : frmMain->Client()->findChildren<TShape*>()) {
        // Pegs and both secret rows are examined along with the cells. A shape without an action
        // interface counts as offering nothing.
        QAccessibleActionInterface* actions =
            QAccessible::queryAccessibleInterface(shape)->actionInterface();
        const QStringList offered = actions != nullptr ? actions->actionNames() : QStringList();
        const QStringList expected = active.contains(shape->objectName())
                                         ? QStringList{QAccessibleActionInterface::pressAction()}
                                         : QStringList();
        // Comparing whole lists catches a missing action, an extra one and a cell that should be
        // passive alike.
        if (offered != expected) {
            problems << shape->objectName() + QStringLiteral(" offers ") +
                            offered.join(QLatin1Char(','));
        }
    }
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
}

void AccessibilityTest::pressActionDoesWhatAPressDoes() {
    ReachStage(TStage::ThirdRowOpen);
    QAccessibleInterface* cell = QAccessible::queryAccessibleInterface(FindShape("shpComputer32"));
    cell->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    // The guesses are indexed from zero, so [2][1] is row 3, position 2. The row opened at colour
    // 1, and one press has moved it on to 2.
    QCOMPARE(frmMain->GuessesOfUser()[2][1], TColor{2});
    QCOMPARE(cell->text(QAccessible::Name),
             QStringLiteral("Компьютер, ряд 3, позиция 2: тёмно-зелёный"));
}

void AccessibilityTest::enterIsAnnounced_data() {
    QTest::addColumn<TStage>("stage");
    QTest::addColumn<QString>("announced");
    QTest::newRow("second row played")
        << TStage::ThirdRowOpen << QStringLiteral("Ряд 2. Ваша оценка: ");
    // The leading space requires the sentence to follow other words in the same announcement, so
    // the end of the game does not replace the row's own result.
    QTest::newRow("game won, secret revealed")
        << TStage::Won << QStringLiteral(" Игра окончена. Секрет компьютера: ");
}

// What the last Enter did, said by the status object that takes the accessible focus.
void AccessibilityTest::enterIsAnnounced() {
    QFETCH(TStage, stage);
    QFETCH(QString, announced);
    ReachStage(stage);
    // A window manager gives the focus back to the window once a box has closed; the
    // offscreen platform does not.
    frmMain->activateWindow();
    // Activation arrives through the event loop, so the test waits for it before looking at what
    // is announced.
    QVERIFY(QTest::qWaitForWindowActive(frmMain));
    QWidget* announcer = frmMain->findChild<QWidget*>(QStringLiteral("accAnnouncer"));
    QVERIFY(announcer != nullptr);
    QAccessibleInterface* status = QAccessible::queryAccessibleInterface(announcer);
    QCOMPARE(status->role(), QAccessible::StatusBar);
    // The status object is marked invisible in the tree although it carries a name: it is there to
    // speak, not to be found as something on the board.
    QVERIFY(status->state().invisible);
    // Polled, because the announcement need not be there at once. Only the fixed beginning is
    // looked for; the score or colours after it are not compared here.
    QTRY_VERIFY2(status->text(QAccessible::Name).contains(announced),
                 qPrintable(status->text(QAccessible::Name)));
}

void AccessibilityTest::picturesAreSilentAndLabelsReadAsTheyStand() {
    StartProgram(Seed);
    const auto tree = TreeOf(frmMain);
    const QList<TImage*> pictures = frmMain->Client()->findChildren<TImage*>();
    // Guards the loop below, which would pass without checking a thing if no picture were found;
    // the labels get the same guard.
    QVERIFY(!pictures.isEmpty());
    for (TImage* picture : pictures) {
        QAccessibleInterface* node = tree.value(picture);
        QVERIFY2(node != nullptr, qPrintable(picture->objectName()));
        // A picture keeps its place in the tree, but as blank space with neither name nor
        // description, so a reader has nothing to say about it.
        QCOMPARE(node->role(), QAccessible::Whitespace);
        QCOMPARE(node->text(QAccessible::Name), QString());
        QCOMPARE(node->text(QAccessible::Description), QString());
    }
    const QList<TLabel*> labels = frmMain->Client()->findChildren<TLabel*>();
    QVERIFY(!labels.isEmpty());
    for (TLabel* label : labels) {
        QAccessibleInterface* node = tree.value(label);
        QVERIFY2(node != nullptr, qPrintable(label->objectName()));
        QCOMPARE(node->text(QAccessible::Name), label->text());
        QVERIFY2(!node->state().invisible, qPrintable(label->objectName()));
    }
}

void AccessibilityTest::messageBoxesReachTheTree_data() {
    QTest::addColumn<TBoxShown>("box");
    QTest::addColumn<QString>("text");
    // An untouched secret has colour 1 in each cell, which breaks the rule of different colours,
    // so Enter is refused.
    QTest::newRow("refusal of an untouched secret")
        << TBoxShown::Refusal << QStringLiteral("Выберите разные цвета!");
    QTest::newRow("question after the computer's win")
        << TBoxShown::Question << QStringLiteral("Компьютер выиграл. Хотите доиграть?");
    QTest::newRow("user's win on the first row")
        << TBoxShown::UserWins << QStringLiteral("Вы выиграли!");
}

void AccessibilityTest::messageBoxesReachTheTree() {
    QFETCH(TBoxShown, box);
    QFETCH(QString, text);
    StartProgram(Seed);
    if (box != TBoxShown::Refusal) {
        const TCode computersGuess = ComputerFirstGuess(Seed);
        TGamePlayer player;
        player.ChooseSecret(box == TBoxShown::Question ? computersGuess
                                                       : WrongGuess(1, computersGuess));
        player.PressEnter();
        const TCode secret = frmMain->SecretOfComputer();
        player.EnterGuess(1, box == TBoxShown::Question ? WrongGuess(1, secret) : secret);
    }
    const TModalSeen seen = ReadModal(
        [] { QTest::keyClick(frmMain, Qt::Key_Return); },
        [](QWidget* modal) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            QAbstractButton* answer =
                box->button(box->standardButtons().testFlag(QMessageBox::No) ? QMessageBox::No
                                                                             : QMessageBox::Ok);
            QTest::mouseClick(answer, Qt::LeftButton);
        });
    QVERIFY2(seen.unreachable.isEmpty(), qPrintable(seen.unreachable.join(QLatin1Char('|'))));
    QVERIFY2(seen.shown.contains(text), qPrintable(seen.shown.join(QLatin1Char('|'))));
    QVERIFY2(seen.textsOfFields.isEmpty(), qPrintable(seen.textsOfFields.join(QLatin1Char('|'))));
    // Orca reads a box's name whole but a label of fewer than three words not at all: the name
    // holds the caption and the text.
    QCOMPARE(seen.accessibleCaption, seen.caption + QStringLiteral(". ") + text);
    QVERIFY2(seen.boardProblems.isEmpty(), qPrintable(seen.boardProblems.join(QLatin1Char('\n'))));
}

void AccessibilityTest::dialogsReachTheTree_data() {
    QTest::addColumn<QString>("command");
    QTest::newRow("rules") << QStringLiteral("mnGameRules");
    QTest::newRow("about") << QStringLiteral("mnAbout");
}

void AccessibilityTest::dialogsReachTheTree() {
    QFETCH(QString, command);
    StartProgram(Seed);
    auto* action = frmMain->findChild<QAction*>(command);
    QVERIFY(action != nullptr);
    const TModalSeen seen =
        ReadModal([action] { action->trigger(); },
                  [](QWidget* modal) { qobject_cast<QDialog*>(modal)->accept(); });
    QVERIFY2(seen.unreachable.isEmpty(), qPrintable(seen.unreachable.join(QLatin1Char('|'))));
    // At least a text and a button caption must be on show; otherwise an empty list would satisfy
    // the check above.
    QVERIFY2(seen.shown.size() >= 2, qPrintable(seen.shown.join(QLatin1Char('|'))));
    QCOMPARE(seen.accessibleCaption, seen.caption);
}

void AccessibilityTest::boxWaitsUntilEnterIsReleased_data() {
    QTest::addColumn<TBoxShown>("box");
    QTest::addColumn<QString>("text");
    QTest::newRow("refusal of an untouched secret") << TBoxShown::Refusal << RefusalText;
    QTest::newRow("user's win on the first row") << TBoxShown::UserWins << UserWinsText;
}

// With a screen reader listening, the box Enter brings up waits until Enter is released (a
// reader that handles the press once the box is up cuts the box's speech short); the board
// shows the row meanwhile, and the rest comes in the order it always has: the box with the
// computer's secret hidden, then the secret.
void AccessibilityTest::boxWaitsUntilEnterIsReleased() {
    QFETCH(TBoxShown, box);
    QFETCH(QString, text);
    StartProgram(Seed);
    if (box == TBoxShown::UserWins) {
        TGamePlayer player;
        player.ChooseSecret(WrongGuess(1, ComputerFirstGuess(Seed)));
        player.PressEnter();
        player.EnterGuess(1, frmMain->SecretOfComputer());
    }
    struct TListening {
        TListening() { QAccessible::setActive(true); }
        ~TListening() { QAccessible::setActive(false); }
    } listening;
    TBoxAnswerer answerer;
    const TWindowSnapshot before = TakeSnapshot();

    QTest::keyPress(frmMain, Qt::Key_Return);
    QVERIFY(frmMain->FinishingKeyPress());
    // Input meanwhile goes nowhere, as behind the box.
    QTest::keyClick(frmMain, Qt::Key_2);
    QTest::qWait(300);
    QVERIFY(answerer.TakeSeen().empty());
    const TWindowSnapshot pressed = TakeSnapshot();
    if (box == TBoxShown::Refusal) {
        QCOMPARE(DifferencesBetween(before, pressed), QString());
    } else {
        const QStringList problems = BoardProblems({1, 1, false, false, ComputerFirstGuess(Seed)});
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
    }

    QTest::keyRelease(frmMain, Qt::Key_Return);
    std::vector<TBoxSeen> seen;
    QVERIFY(QTest::qWaitFor([&] {
        seen = answerer.TakeSeen();
        return !seen.empty();
    }));
    QCOMPARE(seen.size(), std::size_t{1});
    QCOMPARE(seen.front().text, text);
    QVERIFY(seen.front().secretHidden);
    if (box == TBoxShown::Refusal) {
        QCOMPARE(DifferencesBetween(before, TakeSnapshot()), QString());
    } else {
        const QStringList problems = BoardProblems({1, 1, false, true, ComputerFirstGuess(Seed)});
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
    }
}

QTEST_MAIN(AccessibilityTest)
#include "tst_accessibility.moc"
