// SPDX-FileCopyrightText: 2026 The Chromakod developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <functional>
#include <memory>

#include "Form.h"
#include "UComputerMoves.h"

class QAction;
class TBoardKeys;
class TBoardNarrator;
class TImage;
class TLabel;
class TShape;
class TJpegPicture;
struct TBoardNames;

// The main window: the computer's board on the left (it receives the user's guesses and hides
// the computer's secret), the user's board on the right (it receives the computer's guesses).
class TfrmMain : public TForm {
    Q_OBJECT

  public:
    TfrmMain();
    ~TfrmMain() override;

    void FormCreate() override;

    // Menu commands.
    void mnNewGameClick();
    void mnExitClick();
    void mnGameRulesClick();
    void mnAboutClick();

    // Read-only views of the game for tests and tools.
    bool IsChoosingCode() const { return ChoosingCode; }
    std::uint8_t Moves() const { return MoveCount; }
    bool IsUserPlayingOn() const { return UserPlaysOn; }
    bool ShowsColorNumbers() const { return ColorNumbersShown; }
    TCode SecretOfComputer() const { return ComputerCode; }
    TCode SecretOfUser() const { return UserCode; }
    const TMoves& GuessesOfUser() const { return UserMoves; }
    const TMoves& GuessesOfComputer() const { return ComputerMoves; }
    const TScores& ScoresOfUser() const { return UserScores; }
    const TScores& ScoresOfComputer() const { return ComputerScores; }
    // The cells a click or a key changes now: the secret's while it is chosen, else the open
    // row's; nullptr once the game is over.
    const std::array<TShape*, PositionCount>* OpenCells() const;

  protected:
    void FormKeyDown(int key) override;

  private:
    using TBoardShapes = std::array<std::array<TShape*, PositionCount>, AttemptCount>;
    using TCodeShapes = std::array<TShape*, PositionCount>;
    using TColorChange = std::function<TColor(TColor)>;

    void CreateMenu();
    void CreateComponents();
    void CreateBoard(const TBoardNames& names, int boardOffset);

    void UserChoiceShapeMouseDown(TShape* sender);
    void ComputerShapeMouseDown(TShape* sender);
    // What a click does to a cell, with any change of its colour: the keys come here too.
    void ChangeCell(TShape* cell, const TColorChange& change, TShape* next = nullptr);

    void SetUserCodeColor(int position, TColor color);
    void SetUserMoveColor(int row, int position, TColor color);
    // A code colour on a cell, with its number while the numbers are shown.
    void ShowCodeColor(TShape* cell, TColor color);
    void NumberCell(TShape* cell) const;
    void ToggleColorNumbers();
    void NumberColors();

    void ConfirmUserCode();
    void Refuse();
    void PlayRow();
    void FinishRow(int row);
    void ShowPegs(TCodeShapes& pegs, TScore score);
    void DecideRow(int row);
    void RevealComputerCode();
    void PrepareRow(int row);

    QAction* mnNewGame = nullptr;
    QAction* mnExit = nullptr;
    QAction* mnGameRules = nullptr;
    QAction* mnAbout = nullptr;

    std::shared_ptr<TJpegPicture> boardPicture;
    std::shared_ptr<TJpegPicture> codeRowPicture;

    // Game state.
    TCode ComputerCode{};
    TCode UserCode{};
    TMoves UserMoves{};
    TMoves ComputerMoves{};
    TScores UserScores{};
    TScores ComputerScores{};
    bool ChoosingCode = false;
    std::uint8_t MoveCount = 0;
    bool UserPlaysOn = false;
    // Passing view state, never saved.
    bool ColorNumbersShown = false;

    // Index arrays over the named components; row and position indices are 0-based here.
    TBoardShapes ComputerCells{};
    TBoardShapes UserCells{};
    TBoardShapes ComputerPegs{};
    TBoardShapes UserPegs{};
    TCodeShapes ComputerChoice{};
    TCodeShapes UserChoice{};
    std::array<TLabel*, PositionCount> Questions{};

    // Keeps the board's accessible names in step with what it shows.
    std::unique_ptr<TBoardNarrator> narrator;
    TBoardKeys* keys = nullptr;
};

extern TfrmMain* frmMain;
