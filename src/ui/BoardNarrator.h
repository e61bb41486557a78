#pragma once

#include <QString>
#include <array>

#include "UComputerMoves.h"

class QWidget;
class TLabel;
class TShape;
class TfrmMain;

// The board in words, for screen readers: every circle's accessible name says what it shows
// ("Компьютер, ряд 3, позиция 4: красный"), its description what its row means (the score, or
// how to play the open row), and hidden circles say nothing. Everything is read from the
// widgets as they are, so the words never disagree with the picture.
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
    TBoardNarrator(const TfrmMain& form, const TBoard& board);

    // Brings every name and description up to date; only those that differ are set, so a
    // screen reader hears of real changes only.
    void Refresh() const;

  private:
    void NarrateBoard(const QString& side, const TBoardShapes& cells, const TBoardShapes& pegs,
                      bool takesGuesses) const;
    void NarrateSecrets() const;
    bool IsOpenRow(int row) const;

    const TfrmMain& form;
    TBoard board;
};
