// SPDX-FileCopyrightText: 2026 The Chromakod developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <array>

#include "Colors.h"
#include "UComputerMoves.h"

class QWidget;
class TAnnouncer;
class TLabel;
class TShape;
class TfrmMain;

// The board in words, for screen readers: every circle's accessible name says what it shows
// ("Компьютер, ряд 3, позиция 4: красный"), its description what its row means (the score, or
// how to play the open row), and hidden circles say nothing. The cells the player may press
// offer the press action, a change is followed by the cell's new colour, and what Enter did is
// announced. Everything is read from the widgets as they are, so the words never disagree with
// the picture.
class TBoardNarrator {
  public:
    using TBoardShapes = std::array<std::array<TShape*, PositionCount>, AttemptCount>;
    using TCodeShapes = std::array<TShape*, PositionCount>;
    using TCodeLabels = std::array<TLabel*, PositionCount>;

    // The window's index arrays, read at every Refresh, so the window may fill them later.
    struct TBoard {
        const TBoardShapes& computerCells;
        const TBoardShapes& userCells;
        const TBoardShapes& computerPegs;
        const TBoardShapes& userPegs;
        const TCodeShapes& computerChoice;
        const TCodeShapes& userChoice;
        const TCodeLabels& questions;
    };

    // Must exist before the window's circles and pictures are made: it decides what kind of
    // accessible object each of them is.
    TBoardNarrator(const TfrmMain& form, const TBoard& board, TAnnouncer& announcer);

    // Brings every name and description up to date, and offers the press action on exactly
    // the cells a press would change; only names and descriptions that differ are set, so a
    // screen reader hears of real changes only.
    void Refresh();

    // What Enter did: the secret taken, or a row played with both scores, the computer's
    // answer and what comes next. A name that carried a change comes back after the message.
    void AnnounceSecretTaken();
    void AnnounceRow(int row);

    // After a click or a key changed `cell`: a cell the player may press goes on saying its
    // colour.
    void PresentChange(TShape* cell) const;

    // Before the keyboard focus moves from `changed`, just changed, on to `next`: `next`'s
    // name opens with the change ("Позиция 2: красный. …") while it keeps the focus and its
    // colour, so the one thing a screen reader says of the move says both.
    void CarryChange(TShape* changed, TShape* next);

  private:
    void NarrateBoard(const QString& side, const TBoardShapes& cells, const TBoardShapes& pegs,
                      bool takesGuesses) const;
    void NarrateSecrets() const;
    bool IsOpenRow(int row) const;
    QString CellName(const TShape* cell, const QString& name) const;
    void RefreshLater();

    const TfrmMain& form;
    TBoard board;
    TAnnouncer& announcer;
    // The cell whose name carries a change, the colour it had then, and the words carried.
    QPointer<TShape> carrier;
    TScreenColor carrierColor{};
    QString carried;
    // What the narrator hears of the application and asks of its timers ends with it: the
    // window's circles are destroyed after it, and each takes the focus along as it goes.
    QObject lifetime;
};
