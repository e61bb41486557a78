// SPDX-FileCopyrightText: 2026 The Chromakod developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "UMain.h"

#include <QAction>
#include <QMenuBar>

#include "Announcer.h"
#include "Application.h"
#include "BoardCaptions.h"
#include "BoardKeys.h"
#include "BoardNarrator.h"
#include "Fonts.h"
#include "Image.h"
#include "Label.h"
#include "MessageDialog.h"
#include "Palette.h"
#include "Picture.h"
#include "Program.h"
#include "Random.h"
#include "Shape.h"
#include "UAbout.h"
#include "UGameRules.h"

// Runs the game window: it builds the menu and both boards, then drives the rounds from clicks and
// the Enter key. The constructor makes the widgets, and FormCreate collects them by name into the
// index arrays and starts the first game. From there ChoosingCode and MoveCount decide what a
// click or Enter does: first the user sets a secret, then PlayRow scores one row at a time until
// MoveCount reaches AttemptCount. Clicks change a colour number and its circle together, and the
// narrator is refreshed after the board has changed.
TfrmMain* frmMain = nullptr;

// The name prefixes of one board's cells and pegs.
struct TBoardNames {
    QString cells;
    QString pegs;
};

namespace {

const QString RefusalText = QStringLiteral("Выберите разные цвета!");
const QString DrawText = QStringLiteral("Ничья!");
const QString UserWinsText = QStringLiteral("Вы выиграли!");
const QString ComputerWinsText = QStringLiteral("Компьютер выиграл.");
const QString PlayOnQuestion = QStringLiteral("Компьютер выиграл. Хотите доиграть?");

const QString BoardPictureResource = QStringLiteral(":/resources/board.jpg");
const QString CodeRowPictureResource = QStringLiteral(":/resources/coderow.jpg");

constexpr QSize ClientSize(554, 508);
constexpr int WindowFontPixels = 14;
constexpr int LabelFontPixels = 13;

// The user's board repeats the computer's, shifted right by this much.
constexpr int UserBoardOffset = 280;

constexpr QRect ComputerFieldBox(16, 24, 257, 425);
constexpr QRect ComputerChoiceBox(63, 449, 169, 57);
constexpr QPoint ComputerHeaderAt(98, 4);
constexpr QPoint UserHeaderAt(376, 4);

// Code cells: left edge per position, top edge per row.
constexpr std::array<int, PositionCount> CellLeft = {36, 70, 104, 138};
constexpr std::array<int, AttemptCount> RowTop = {48, 116, 184, 253, 322, 390};

// Pegs in a 2 x 2 cluster right of each row: top-left, top-right, bottom-left, bottom-right.
constexpr std::array<int, PositionCount> PegLeft = {185, 214, 185, 214};
constexpr std::array<int, PositionCount> PegRise = {-14, -14, 15, 15};

// The two secret rows under the boards; each "?" sits over its computer's secret cell.
constexpr std::array<int, PositionCount> ComputerChoiceLeft = {79, 112, 146, 180};
// Each is 10 pixels right of its cell's left edge, 79 + 10 = 89, just as QuestionTop is 4 below
// ChoiceTop.
constexpr std::array<int, PositionCount> QuestionLeft = {89, 122, 156, 190};
// These match ComputerChoiceLeft shifted by UserBoardOffset, 79 + 280 = 359, so the two rows must
// be moved together.
constexpr std::array<int, PositionCount> UserChoiceLeft = {359, 392, 426, 460};
constexpr int ChoiceTop = 460;
constexpr int QuestionTop = 464;

// Component names: a prefix, then the row and position from 1 ("shpComputer34"), or the
// position alone ("shpUserChoice2").
const TBoardNames ComputerBoardNames{QStringLiteral("shpComputer"),
                                     QStringLiteral("shpComputerRes")};
const TBoardNames UserBoardNames{QStringLiteral("shpUser"), QStringLiteral("shpUserRes")};
const QString ComputerChoicePrefix = QStringLiteral("shpComputerChoice");
const QString UserChoicePrefix = QStringLiteral("shpUserChoice");
const QString QuestionPrefix = QStringLiteral("lblQuestion");

// Every new secret and every new row starts with this colour in all four cells.
constexpr TColor StartColor = 1;

// Row and position add one digit each, so the names stay unambiguous only while both counts are
// below 10.
QString CellName(const QString& prefix, int row, int position) {
    return prefix + QString::number(row + 1) + QString::number(position + 1);
}

QString ItemName(const QString& prefix, int position) {
    return prefix + QString::number(position + 1);
}

QRect Shifted(QRect box, int offset) {
    return box.translated(offset, 0);
}

// Colour numbers run from 1 to ColorCount and wrap: with six colours, 5 % 6 + 1 = 6 and 6 % 6 + 1
// = 1.
TColor NextColor(TColor color) {
    return static_cast<TColor>(color % ColorCount + 1);
}

}  // namespace

TfrmMain::TfrmMain() : TForm(QStringLiteral("frmMain"), ProgramTitle, ClientSize) {
    setFont(TahomaFont(WindowFontPixels));
    QPalette background = Client()->palette();
    background.setColor(QPalette::Window, Qt::white);
    Client()->setPalette(background);
    Client()->setAutoFillBackground(true);
    SetShowsAtCreation(true);
    narrator = std::make_unique<TBoardNarrator>(
        *this,
        TBoardNarrator::TBoard{ComputerCells, UserCells, ComputerPegs, UserPegs, ComputerChoice,
                               UserChoice, Questions},
        *new TAnnouncer(this));
    CreateMenu();
    CreateComponents();
    // Clicks on the board's pictures leave the keyboard focus on the cell that has it.
    setFocusPolicy(Qt::TabFocus);
}

// Defined here because deleting the narrator through its unique_ptr needs the complete
// TBoardNarrator, whose header this file includes.
TfrmMain::~TfrmMain() = default;

void TfrmMain::CreateMenu() {
    // Plain titles: no "&", so no access letters and no shortcuts.
    QMenu* mnGame = menuBar()->addMenu(QStringLiteral("Игра"));
    mnGame->setObjectName(QStringLiteral("mnGame"));
    mnNewGame = mnGame->addAction(QStringLiteral("Новая игра"), this, &TfrmMain::mnNewGameClick);
    mnNewGame->setObjectName(QStringLiteral("mnNewGame"));
    mnExit = mnGame->addAction(QStringLiteral("Выход"), this, &TfrmMain::mnExitClick);
    mnExit->setObjectName(QStringLiteral("mnExit"));

    QMenu* mnHelp = menuBar()->addMenu(QStringLiteral("Справка"));
    mnHelp->setObjectName(QStringLiteral("mnHelp"));
    mnGameRules =
        mnHelp->addAction(QStringLiteral("Правила игры"), this, &TfrmMain::mnGameRulesClick);
    mnGameRules->setObjectName(QStringLiteral("mnGameRules"));
    mnAbout = mnHelp->addAction(QStringLiteral("О программе"), this, &TfrmMain::mnAboutClick);
    mnAbout->setObjectName(QStringLiteral("mnAbout"));
}

// Creation order is stacking order: pictures and headers first, then every circle and "?"
// label over them, each "?" right after the secret cell it covers.
void TfrmMain::CreateComponents() {
    QWidget* client = Client();
    boardPicture = std::make_shared<TJpegPicture>(BoardPictureResource);
    codeRowPicture = std::make_shared<TJpegPicture>(CodeRowPictureResource);
    const QFont headerFont = TahomaFont(LabelFontPixels, true);

    auto* field = new TImage(client, QStringLiteral("imgComputerField"), ComputerFieldBox);
    field->SetPicture(boardPicture);
    auto* header = new TLabel(client, QStringLiteral("lblComputer"), ComputerHeaderAt, headerFont);
    header->SetCaption(ComputerBoardCaption);
    auto* choice = new TImage(client, QStringLiteral("imgComputerChoice"), ComputerChoiceBox);
    choice->SetPicture(codeRowPicture);

    field = new TImage(client, QStringLiteral("imgUserField"),
                       Shifted(ComputerFieldBox, UserBoardOffset));
    field->SetPicture(boardPicture);
    header = new TLabel(client, QStringLiteral("lblUser"), UserHeaderAt, headerFont);
    header->SetCaption(UserBoardCaption);
    choice = new TImage(client, QStringLiteral("imgUserChoice"),
                        Shifted(ComputerChoiceBox, UserBoardOffset));
    choice->SetPicture(codeRowPicture);

    CreateBoard(ComputerBoardNames, 0);
    CreateBoard(UserBoardNames, UserBoardOffset);

    const QFont questionFont = TahomaFont(LabelFontPixels);
    for (int i = 0; i < PositionCount; ++i) {
        new TShape(client, ItemName(ComputerChoicePrefix, i),
                   QPoint(ComputerChoiceLeft[i], ChoiceTop));
        auto* question = new TLabel(client, ItemName(QuestionPrefix, i),
                                    QPoint(QuestionLeft[i], QuestionTop), questionFont);
        question->SetColors(clWhite, clBlack);
        question->SetCaption(QStringLiteral("?"));
    }
    for (int i = 0; i < PositionCount; ++i) {
        auto* cell =
            new TShape(client, ItemName(UserChoicePrefix, i), QPoint(UserChoiceLeft[i], ChoiceTop));
        connect(cell, &TShape::MouseDown, this,
                [this](TShape* sender) { UserChoiceShapeMouseDown(sender); });
    }
    keys = new TBoardKeys(this, client,
                          {[this] { return OpenCells(); },
                           [this](TShape* cell, const TColorChange& change, TShape* next) {
                               ChangeCell(cell, change, next);
                           },
                           [this] { ToggleColorNumbers(); }});
    for (TShape* cell : client->findChildren<TShape*>()) {
        keys->Watch(cell);
    }
}

// Cells of all rows first, then all pegs, so the names run shpComputer11 ... shpComputerRes64.
// FormCreate finds them by these names for the index arrays.
void TfrmMain::CreateBoard(const TBoardNames& names, int boardOffset) {
    QWidget* client = Client();
    // The user's guesses go on the computer's board, the one with no offset, so only its cells
    // react to presses. The user's board shows the computer's guesses.
    const bool receivesUserGuesses = boardOffset == 0;
    for (int row = 0; row < AttemptCount; ++row) {
        for (int position = 0; position < PositionCount; ++position) {
            auto* cell = new TShape(client, CellName(names.cells, row, position),
                                    QPoint(CellLeft[position] + boardOffset, RowTop[row]));
            if (receivesUserGuesses) {
                connect(cell, &TShape::MouseDown, this,
                        [this](TShape* sender) { ComputerShapeMouseDown(sender); });
            }
        }
    }
    for (int row = 0; row < AttemptCount; ++row) {
        for (int peg = 0; peg < PositionCount; ++peg) {
            // On the user's board the first peg of the first row lands at x = 185 + 280 = 465, y =
            // 48 - 14 = 34.
            new TShape(client, CellName(names.pegs, row, peg),
                       QPoint(PegLeft[peg] + boardOffset, RowTop[row] + PegRise[peg]));
        }
    }
}

// Needs the widgets from CreateComponents under exactly the names built there: findChild gives
// null for a name it cannot find, and the new game started at the end uses every pointer collected
// here.
void TfrmMain::FormCreate() {
    Randomize();
    QWidget* client = Client();
    auto shape = [client](const QString& name) { return client->findChild<TShape*>(name); };
    for (int row = 0; row < AttemptCount; ++row) {
        for (int position = 0; position < PositionCount; ++position) {
            ComputerCells[row][position] = shape(CellName(ComputerBoardNames.cells, row, position));
            UserCells[row][position] = shape(CellName(UserBoardNames.cells, row, position));
            ComputerPegs[row][position] = shape(CellName(ComputerBoardNames.pegs, row, position));
            UserPegs[row][position] = shape(CellName(UserBoardNames.pegs, row, position));
        }
    }
    for (int i = 0; i < PositionCount; ++i) {
        ComputerChoice[i] = shape(ItemName(ComputerChoicePrefix, i));
        UserChoice[i] = shape(ItemName(UserChoicePrefix, i));
        Questions[i] = client->findChild<TLabel*>(ItemName(QuestionPrefix, i));
    }
    mnNewGame->trigger();
}

void TfrmMain::mnNewGameClick() {
    ChoosingCode = true;
    MoveCount = 0;
    UserPlaysOn = false;
    for (int row = 0; row < AttemptCount; ++row) {
        for (int position = 0; position < PositionCount; ++position) {
            ComputerCells[row][position]->hide();
            UserCells[row][position]->hide();
            ComputerPegs[row][position]->hide();
            UserPegs[row][position]->hide();
        }
    }
    for (int i = 0; i < PositionCount; ++i) {
        ComputerChoice[i]->SetBrushColor(HiddenSecretColor);
        NumberCell(ComputerChoice[i]);
        Questions[i]->show();
        SetUserCodeColor(i, StartColor);
    }
    ComputerCode = MakeRandomCode();
    narrator->Refresh();
    keys->FocusFirstCell();
}

void TfrmMain::mnExitClick() {
    Application->Terminate();
}

void TfrmMain::mnGameRulesClick() {
    frmGameRules->ShowModal();
}

void TfrmMain::mnAboutClick() {
    frmAbout->ShowModal();
}

void TfrmMain::UserChoiceShapeMouseDown(TShape* sender) {
    ChangeCell(sender, NextColor);
}

void TfrmMain::ComputerShapeMouseDown(TShape* sender) {
    ChangeCell(sender, NextColor);
}

// A cell changes only while it is open; the keyboard focus follows the change, after the cell
// has its new name, so a screen reader hears the new colour once. A change that moves on to
// `next` moves the focus first, with `next` saying the change before its own name: a screen
// reader speaks only the cell that takes the focus (Orca 48 and 51 drop a change of the cell
// the focus is leaving, Orca 43 would speak both), so both are said once, in one sentence.
void TfrmMain::ChangeCell(TShape* cell, const TColorChange& change, TShape* next) {
    for (int i = 0; i < PositionCount; ++i) {
        if (ChoosingCode && UserChoice[i] == cell) {
            SetUserCodeColor(i, change(UserCode[i]));
        }
    }
    for (int row = 0; row < AttemptCount; ++row) {
        for (int position = 0; position < PositionCount; ++position) {
            if (ComputerCells[row][position] == cell && row == MoveCount) {
                SetUserMoveColor(row, position, change(UserMoves[row][position]));
            }
        }
    }
    if (next != nullptr) {
        narrator->CarryChange(cell, next);
        keys->Follow(next);
        narrator->Refresh();
        narrator->PresentChange(next);
        return;
    }
    narrator->Refresh();
    keys->Follow(cell);
    narrator->PresentChange(cell);
}

const TfrmMain::TCodeShapes* TfrmMain::OpenCells() const {
    if (ChoosingCode) {
        return &UserChoice;
    }
    return MoveCount < AttemptCount ? &ComputerCells[MoveCount] : nullptr;
}

void TfrmMain::SetUserCodeColor(int position, TColor color) {
    UserCode[position] = color;
    ShowCodeColor(UserChoice[position], color);
}

void TfrmMain::SetUserMoveColor(int row, int position, TColor color) {
    UserMoves[row][position] = color;
    ShowCodeColor(ComputerCells[row][position], color);
}

void TfrmMain::ShowCodeColor(TShape* cell, TColor color) {
    cell->SetBrushColor(CodeColor(color));
    NumberCell(cell);
}

// The number of the code colour the cell shows; none on the covered secret and on pegs.
void TfrmMain::NumberCell(TShape* cell) const {
    const TColor color = CodeColorNumberOf(cell->BrushColor());
    cell->SetCaption(ColorNumbersShown && color != 0 ? QString::number(color) : QString());
}

void TfrmMain::ToggleColorNumbers() {
    ColorNumbersShown = !ColorNumbersShown;
    NumberColors();
}

// Both boards and both secrets; hidden cells keep theirs for when they show.
void TfrmMain::NumberColors() {
    for (int row = 0; row < AttemptCount; ++row) {
        for (int position = 0; position < PositionCount; ++position) {
            NumberCell(ComputerCells[row][position]);
            NumberCell(UserCells[row][position]);
        }
    }
    for (int i = 0; i < PositionCount; ++i) {
        NumberCell(UserChoice[i]);
        NumberCell(ComputerChoice[i]);
    }
}

void TfrmMain::FormKeyDown(int key) {
    if (key != VK_RETURN) {
        return;
    }
    if (ChoosingCode) {
        ConfirmUserCode();
        return;
    }
    if (MoveCount >= AttemptCount) {
        return;
    }
    PlayRow();
}

void TfrmMain::ConfirmUserCode() {
    if (HasRepeatedColor(UserCode)) {
        Refuse();
        return;
    }
    ChoosingCode = false;
    PrepareRow(0);
    narrator->Refresh();
    keys->FocusFirstCell();
    narrator->AnnounceSecretTaken();
}

// One row of play: score the user's guess, let the computer answer (unless the user plays on
// alone), show both rows of pegs, then decide.
void TfrmMain::PlayRow() {
    const int row = MoveCount;
    if (HasRepeatedColor(UserMoves[row])) {
        Refuse();
        return;
    }
    UserScores[row] = GetScore(UserMoves[row], ComputerCode);
    if (!UserPlaysOn) {
        SetScreenCursor(TCursor::HourGlass);
        ComputerMoves[row] = ComputerMove(MoveCount, ComputerMoves, ComputerScores);
        SetScreenCursor(TCursor::Default);
        ComputerScores[row] = GetScore(ComputerMoves[row], UserCode);
        for (int position = 0; position < PositionCount; ++position) {
            ShowCodeColor(UserCells[row][position], ComputerMoves[row][position]);
        }
        for (TShape* cell : UserCells[row]) {
            cell->show();
        }
    }
    ShowPegs(ComputerPegs[row], UserScores[row]);
    if (!UserPlaysOn) {
        ShowPegs(UserPegs[row], ComputerScores[row]);
    }
    MoveCount = static_cast<std::uint8_t>(row + 1);
    // Before any message box, so the board can be read while it is up.
    narrator->Refresh();
    // The box comes up once the Enter press is over: a screen reader handling the press
    // after the box had come up would cut its speech short.
    AfterKeyPress([this, row] { FinishRow(row); });
}

// The decision on a played row and what follows it: the next row, or the computer's secret.
void TfrmMain::FinishRow(int row) {
    DecideRow(row);
    if (MoveCount >= AttemptCount) {
        RevealComputerCode();
    } else {
        PrepareRow(MoveCount);
    }
    narrator->Refresh();
    keys->FocusFirstCell();
    narrator->AnnounceRow(row);
}

// The refusal, once the Enter press is over (see PlayRow); nothing changes.
void TfrmMain::Refuse() {
    AfterKeyPress([] { ShowMessage(RefusalText); });
}

// Gray pegs first, then white, in the order top-left, top-right, bottom-left, bottom-right.
void TfrmMain::ShowPegs(TCodeShapes& pegs, TScore score) {
    // The index runs on through both loops: 1 gray and 2 white fill pegs 0, 1 and 2 and leave peg
    // 3 hidden. Gray plus white must not exceed PositionCount.
    int peg = 0;
    for (int i = 0; i < score.Gray; ++i, ++peg) {
        pegs[peg]->SetBrushColor(GrayPegColor);
        pegs[peg]->show();
    }
    for (int i = 0; i < score.White; ++i, ++peg) {
        pegs[peg]->SetBrushColor(WhitePegColor);
        pegs[peg]->show();
    }
}

void TfrmMain::DecideRow(int row) {
    const bool userSolved = UserScores[row].Gray == PositionCount;
    // The computer has already solved its side, so the user's solving the code now only ends the
    // game, without a message.
    if (UserPlaysOn) {
        if (userSolved) {
            MoveCount = AttemptCount;
        }
        return;
    }
    // Read only after the play-on case has returned, since PlayRow writes no computer score for a
    // row the user plays alone.
    const bool computerSolved = ComputerScores[row].Gray == PositionCount;
    if (userSolved) {
        ShowMessage(computerSolved ? DrawText : UserWinsText);
        MoveCount = AttemptCount;
    } else if (computerSolved) {
        if (row + 1 == AttemptCount) {
            // No row is left to play on in, so the result is stated and nothing is asked.
            ShowMessage(ComputerWinsText);
        } else if (Application->MessageBox(PlayOnQuestion, ProgramTitle) == TModalResult::No) {
            MoveCount = AttemptCount;
        } else {
            // Any answer other than No leads here; from the next row on the computer makes no
            // moves.
            UserPlaysOn = true;
        }
    }
}

void TfrmMain::RevealComputerCode() {
    for (int i = 0; i < PositionCount; ++i) {
        Questions[i]->hide();
        ShowCodeColor(ComputerChoice[i], ComputerCode[i]);
    }
}

void TfrmMain::PrepareRow(int row) {
    for (int position = 0; position < PositionCount; ++position) {
        // The whole row gets one colour, so PlayRow refuses it until the user has changed it.
        SetUserMoveColor(row, position, StartColor);
    }
    for (TShape* cell : ComputerCells[row]) {
        cell->show();
    }
}
