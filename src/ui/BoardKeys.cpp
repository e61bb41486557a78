// SPDX-FileCopyrightText: 2026 The Chromakod developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "BoardKeys.h"

#include <QKeyEvent>
#include <QWidget>

#include "FocusRing.h"
#include "Form.h"
#include "Shape.h"

namespace {

// Steps a colour number back within 1 to ColorCount, wrapping at the low end: 3 gives (3 + 4) % 6
// + 1 = 2, and 1 gives 5 % 6 + 1 = 6.
TColor PreviousColor(TColor color) {
    return static_cast<TColor>((color + ColorCount - 2) % ColorCount + 1);
}

// What a key does on the board; Other leaves it to the window.
enum class TKeyMove { Other, Next, Previous, Forward, Back, SetColor, ToggleNumbers };

struct TKeyMeaning {
    TKeyMove move = TKeyMove::Other;
    // Set only together with SetColor; 0, which is never a colour number, stands in every other
    // meaning.
    TColor color = 0;
};

TKeyMeaning MeaningOf(const QKeyEvent& event) {
    // The keypad flag is dropped first, or arrows and digits from the numeric keypad would be
    // turned away below as chords.
    const Qt::KeyboardModifiers modifiers = event.modifiers() & ~Qt::KeypadModifier;
    // Shift+Tab arrives as Backtab with Shift held; any other chord belongs to someone else.
    if (event.key() == Qt::Key_Backtab && (modifiers & ~Qt::ShiftModifier) == Qt::NoModifier) {
        return {TKeyMove::Previous};
    }
    if (modifiers != Qt::NoModifier) {
        return {};
    }
    switch (event.key()) {
        case Qt::Key_Right:
        case Qt::Key_Tab:
            return {TKeyMove::Next};
        case Qt::Key_Left:
            return {TKeyMove::Previous};
        case Qt::Key_Space:
        case Qt::Key_Up:
            return {TKeyMove::Forward};
        case Qt::Key_Down:
            return {TKeyMove::Back};
        default:
            break;
    }
    const int key = KeyByPlace(event);
    // Relies on Qt numbering its digit keys consecutively: Key_4 gives colour 4, while 7 and above
    // fall through.
    if (key >= Qt::Key_1 && key < Qt::Key_1 + ColorCount) {
        return {TKeyMove::SetColor, static_cast<TColor>(key - Qt::Key_1 + 1)};
    }
    if (key == Qt::Key_L) {
        return {TKeyMove::ToggleNumbers};
    }
    return {};
}

}  // namespace

// The window is the QObject parent, so this filter is deleted along with it.
TBoardKeys::TBoardKeys(QWidget* window, QWidget* area, TMoves moves)
    : QObject(window), window(window), ring(new TFocusRing(area)), moves(std::move(moves)) {
    window->installEventFilter(this);
}

void TBoardKeys::Watch(TShape* cell) {
    cell->installEventFilter(this);
}

// A key the board uses stops here; the rest go on to the cell's parents and the window, so a
// key that passes a cell and then the window is looked at twice and used at most once.
bool TBoardKeys::eventFilter(QObject*, QEvent* event) {
    if (event->type() != QEvent::KeyPress) {
        return false;
    }
    return KeyDown(*static_cast<QKeyEvent*>(event));
}

bool TBoardKeys::KeyDown(const QKeyEvent& event) {
    const TKeyMeaning meaning = MeaningOf(event);
    if (meaning.move == TKeyMove::Other) {
        return false;
    }
    if (meaning.move == TKeyMove::ToggleNumbers) {
        moves.toggleNumbers();
        return true;
    }
    // Looked up anew for each key, since the open row may change between presses; with none open
    // the key passes on unused.
    const TCodeShapes* cells = moves.openCells();
    if (cells == nullptr) {
        return false;
    }
    const int position = CurrentPosition(*cells);
    TShape* cell = (*cells)[position];
    switch (meaning.move) {
        case TKeyMove::Next:
            MoveTo(*cells, (position + 1) % PositionCount);
            break;
        case TKeyMove::Previous:
            // Adding PositionCount - 1 steps back without a negative remainder: from 0 it gives 3
            // % 4 = 3.
            MoveTo(*cells, (position + PositionCount - 1) % PositionCount);
            break;
        case TKeyMove::Forward:
            // Emits MouseDown with the left button, so this key takes the same path as a click on
            // the cell.
            cell->Press();
            break;
        case TKeyMove::Back:
            moves.changeCell(cell, PreviousColor, nullptr);
            break;
        case TKeyMove::SetColor:
            // Must come before the call, which uses the new value to pick the following cell;
            // `cell` was fetched earlier and still names the one to colour. After position 3 the
            // next is 0.
            lastPosition = (position + 1) % PositionCount;
            moves.changeCell(
                cell, [color = meaning.color](TColor) { return color; }, (*cells)[lastPosition]);
            break;
        default:
            break;
    }
    ShowFocusCue();
    return true;
}

// The cell holding the focus decides; when none does, the remembered position stands in, so keys
// still work while the window itself has the focus.
int TBoardKeys::CurrentPosition(const TCodeShapes& cells) const {
    for (int position = 0; position < PositionCount; ++position) {
        if (cells[position] == window->focusWidget()) {
            return position;
        }
    }
    return lastPosition;
}

void TBoardKeys::MoveTo(const TCodeShapes& cells, int position) {
    lastPosition = position;
    cells[position]->setFocus(Qt::TabFocusReason);
}

// Without open cells the window takes the focus, and its own event filter goes on receiving the
// keys.
void TBoardKeys::FocusFirstCell() {
    const TCodeShapes* cells = moves.openCells();
    if (cells == nullptr) {
        lastPosition = 0;
        window->setFocus(Qt::OtherFocusReason);
        return;
    }
    MoveTo(*cells, 0);
}

// Brings the keyboard position to a given cell, which a click alone does not focus. A cell outside
// the open row, or one already focused, changes nothing.
void TBoardKeys::Follow(TShape* cell) {
    const TCodeShapes* cells = moves.openCells();
    if (cells == nullptr) {
        return;
    }
    for (int position = 0; position < PositionCount; ++position) {
        if ((*cells)[position] == cell && window->focusWidget() != cell) {
            lastPosition = position;
            cell->setFocus(Qt::MouseFocusReason);
        }
    }
}

void TBoardKeys::ShowFocusCue() {
    ring->ShowCues();
}
