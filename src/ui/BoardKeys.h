// SPDX-FileCopyrightText: 2026 The Chromakod developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <array>
#include <functional>

#include "UComputerMoves.h"

class QKeyEvent;
class QWidget;
class TFocusRing;
class TShape;

// The board from the keyboard. The four cells the player may change (the secret's while it is
// chosen, the open row's in play) take the keyboard focus: Left and Right, Tab and Shift+Tab
// move among them, wrapping; Space and Up press the focused cell as a click does, Down steps its
// colour back, 1 to 6 give it that colour and move on. L shows or hides the colours' numbers.
// Keys are read by their place on the keyboard, so they work in a Russian layout too. Every key
// turns into what a click does, through the window's own calls; Enter and every other key go
// on to the window as before.
//
// The focused cell gets a ring only once one of these keys has moved or changed it, as focus
// cues show on Windows: a player who uses only the mouse sees the board as it always was.
class TBoardKeys : public QObject {
  public:
    using TCodeShapes = std::array<TShape*, PositionCount>;
    using TColorChange = std::function<TColor(TColor)>;

    // What the window does for the keys.
    struct TMoves {
        // The four cells that take the keyboard now, or nullptr when none does.
        std::function<const TCodeShapes*()> openCells;
        // Changes a cell's colour as a click changes it, with another change of colour; with a
        // second cell, the keyboard focus moves on to that one with the change.
        std::function<void(TShape*, const TColorChange&, TShape*)> changeCell;
        std::function<void()> toggleNumbers;
    };

    // `window` gets the keys that reach it directly; `area` holds the cells and the ring.
    TBoardKeys(QWidget* window, QWidget* area, TMoves moves);

    // The cell takes the board's keys while it has the keyboard focus.
    void Watch(TShape* cell);

    // The keyboard focus to the first open cell, or to the window when no cell is open.
    void FocusFirstCell();
    // The keyboard focus to `cell`, a cell just changed by a click or a key, so that the next
    // key goes on from there.
    void Follow(TShape* cell);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    bool KeyDown(const QKeyEvent& event);
    int CurrentPosition(const TCodeShapes& cells) const;
    void MoveTo(const TCodeShapes& cells, int position);
    void ShowFocusCue();

    QWidget* window;
    TFocusRing* ring;
    TMoves moves;
    // Where the keys act while the focus is elsewhere (on the window, after a click on a
    // picture or at the start).
    int lastPosition = 0;
};
