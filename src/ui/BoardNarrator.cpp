// SPDX-FileCopyrightText: 2026 The Chromakod developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "BoardNarrator.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QStringList>
#include <QTimer>
#include <algorithm>

#include "AccessibleEvents.h"
#include "Announcer.h"
#include "BoardCaptions.h"
#include "Image.h"
#include "Label.h"
#include "Palette.h"
#include "Shape.h"
#include "UMain.h"

namespace {

const QString CellText = QStringLiteral("%1, ряд %2, позиция %3: %4");
const QString PegText = QStringLiteral("%1, ряд %2, фишка %3: %4");
const QString ComputerSecretText = QStringLiteral("Секрет компьютера, позиция %1: %2");
const QString UserSecretText = QStringLiteral("Секрет пользователя, позиция %1: %2");
const QString HiddenText = QStringLiteral("скрыт");
const QString ScoreText = QStringLiteral("Оценка ряда %1: %2");
const QString NoPegsText = QStringLiteral("нет фишек");
const QString OpenRowHint =
    QStringLiteral("Ваш ход: щелчок, пробел или цифра от 1 до 6 меняет цвет, Enter отправляет ряд");
const QString ChoosingHint = QStringLiteral(
    "Ваш секрет: щелчок, пробел или цифра от 1 до 6 меняет цвет, Enter подтверждает");
const QString HiddenSecretHint = QStringLiteral("Откроется в конце игры");
const QString SecretTakenText = QStringLiteral("Код принят, ряд 1");
const QString RowPlayedText = QStringLiteral("Ряд %1. Ваша оценка: %2.");
const QString ComputerAnswerText = QStringLiteral(" Компьютер: %1. Его оценка: %2.");
const QString NextRowText = QStringLiteral(" Ваш ход: ряд %1.");
const QString GameOverText = QStringLiteral(" Игра окончена. Секрет компьютера: %1.");
const QString ListSeparator = QStringLiteral(", ");
const QString CarriedText = QStringLiteral("Позиция %1: %2. ");

// The pictures are decoration: the circles and labels over them carry everything, so the
// pictures are blank space to assistive technology.
QAccessibleInterface* BoardAccessibleFactory(const QString&, QObject* object) {
    if (auto* image = qobject_cast<TImage*>(object)) {
        return new TBlankAccessible(image);
    }
    return nullptr;
}

// Tests the widget's own hidden flag. isVisible() would also be false for a circle whose window is
// not yet on screen, and its words would be lost.
bool IsShown(const QWidget* widget) {
    return !widget->isHidden();
}

// Setting a name or description is announced, so only real changes are set.
void Narrate(QWidget* widget, const QString& name, const QString& description) {
    // A hidden circle gets an empty name and description, so callers may pass text built from a
    // stale fill colour without checking.
    const bool shown = IsShown(widget);
    const QString shownName = shown ? name : QString();
    const QString shownDescription = shown ? description : QString();
    if (widget->accessibleDescription() != shownDescription) {
        widget->setAccessibleDescription(shownDescription);
    }
    if (widget->accessibleName() != shownName) {
        RenameAccessible(widget, shownName);
    }
}

// Any other fill gives an empty string. ShowPegs colours a peg before showing it, so that only
// happens for hidden pegs, whose words Narrate drops.
QString PegColorName(TScreenColor fill) {
    if (fill == GrayPegColor) {
        return GrayPegName.one.toString();
    }
    if (fill == WhitePegColor) {
        return WhitePegName.one.toString();
    }
    return {};
}

QString PegCount(int count, const TPegColorName& color) {
    const QStringView form = count == 1 ? color.one : color.several;
    return QString::number(count) + QLatin1Char(' ') + form.toString();
}

// What the shown pegs of a row say, e.g. "1 серая, 2 белые".
QString PegsShown(const std::array<TShape*, PositionCount>& pegs) {
    int gray = 0;
    int white = 0;
    for (const TShape* peg : pegs) {
        // Hidden pegs are skipped because a new game hides pegs without clearing their colour: a
        // peg left gray by an earlier game is still gray.
        if (IsShown(peg)) {
            gray += peg->BrushColor() == GrayPegColor ? 1 : 0;
            white += peg->BrushColor() == WhitePegColor ? 1 : 0;
        }
    }
    QStringList parts;
    if (gray > 0) {
        parts << PegCount(gray, GrayPegName);
    }
    if (white > 0) {
        parts << PegCount(white, WhitePegName);
    }
    return parts.isEmpty() ? NoPegsText : parts.join(ListSeparator);
}

// What a row's pegs say with the row, e.g. "Оценка ряда 3: 1 серая, 2 белые".
QString RowScore(int row, const std::array<TShape*, PositionCount>& pegs) {
    return ScoreText.arg(row + 1).arg(PegsShown(pegs));
}

// The colours a row of cells shows, e.g. "красный, оранжевый, коричневый, тёмно-синий".
QString ColorsShown(const std::array<TShape*, PositionCount>& cells) {
    QStringList colors;
    for (const TShape* cell : cells) {
        colors << CodeColorNameOf(cell->BrushColor()).toString();
    }
    return colors.join(ListSeparator);
}

}  // namespace

TBoardNarrator::TBoardNarrator(const TfrmMain& form, const TBoard& board, TAnnouncer& announcer)
    : form(form), board(board), announcer(announcer) {
    InstallAccessibleFactoryOnce(BoardAccessibleFactory);
    // The carrier's own name comes back once the focus has gone on to another open cell: the
    // name change then reaches the screen reader after the focus event, when the cell is no
    // longer read out. Where Enter closed the carrier's row, the focus goes on with a message,
    // which Orca 43 reads in place of the first cell: the name comes back after the message.
    QObject::connect(qApp, &QApplication::focusChanged, &lifetime, [this](QWidget* old) {
        if (old != nullptr && old == carrier && carrier->IsPressable()) {
            RefreshLater();
        }
    });
}

void TBoardNarrator::RefreshLater() {
    QTimer::singleShot(0, &lifetime, [this] { Refresh(); });
}

void TBoardNarrator::Refresh() {
    if (carrier != nullptr &&
        (carrier->BrushColor() != carrierColor || QApplication::focusWidget() != carrier)) {
        carrier = nullptr;
    }
    NarrateBoard(ComputerBoardCaption, board.computerCells, board.computerPegs, true);
    NarrateBoard(UserBoardCaption, board.userCells, board.userPegs, false);
    NarrateSecrets();
}

// A cell the player may press goes on saying its colour: it takes the accessible focus (where
// the keyboard focus has not brought it, or a message took it since), so the screen reader
// reads it, and once it has it, every change of its name is read.
void TBoardNarrator::PresentChange(TShape* cell) const {
    if (cell->IsPressable() && !HasAccessibleFocus(cell)) {
        MoveAccessibleFocus(cell);
    }
}

void TBoardNarrator::CarryChange(TShape* changed, TShape* next) {
    int position = 0;
    if (const auto* open = form.OpenCells()) {
        const auto found = std::find(open->begin(), open->end(), changed);
        position = found == open->end() ? 0 : static_cast<int>(found - open->begin());
    }
    carried = CarriedText.arg(position + 1).arg(CodeColorNameOf(changed->BrushColor()).toString());
    carrier = next;
    carrierColor = next->BrushColor();
    RenameAccessible(next, carried + next->accessibleName());
}

QString TBoardNarrator::CellName(const TShape* cell, const QString& name) const {
    return cell == carrier ? carried + name : name;
}

void TBoardNarrator::AnnounceSecretTaken() {
    announcer.Announce(SecretTakenText);
    RefreshLater();
}

void TBoardNarrator::AnnounceRow(int row) {
    QString text = RowPlayedText.arg(row + 1).arg(PegsShown(board.computerPegs[row]));
    if (IsShown(board.userCells[row][0])) {
        text += ComputerAnswerText.arg(ColorsShown(board.userCells[row]),
                                       PegsShown(board.userPegs[row]));
    }
    if (form.Moves() >= AttemptCount) {
        text += GameOverText.arg(ColorsShown(board.computerChoice));
    } else {
        text += NextRowText.arg(form.Moves() + 1);
    }
    announcer.Announce(text);
    RefreshLater();
}

void TBoardNarrator::NarrateBoard(const QString& side, const TBoardShapes& cells,
                                  const TBoardShapes& pegs, bool takesGuesses) const {
    for (int row = 0; row < AttemptCount; ++row) {
        const QString score = RowScore(row, pegs[row]);
        const QString cellDescription = takesGuesses && IsOpenRow(row) ? OpenRowHint : score;
        for (int position = 0; position < PositionCount; ++position) {
            TShape* cell = cells[row][position];
            cell->SetPressable(takesGuesses && IsOpenRow(row));
            const QString color = CodeColorNameOf(cell->BrushColor()).toString();
            Narrate(cell,
                    CellName(cell, CellText.arg(side).arg(row + 1).arg(position + 1).arg(color)),
                    cellDescription);
        }
        for (int peg = 0; peg < PositionCount; ++peg) {
            TShape* shape = pegs[row][peg];
            Narrate(
                shape,
                PegText.arg(side).arg(row + 1).arg(peg + 1).arg(PegColorName(shape->BrushColor())),
                score);
        }
    }
}

// The computer's secret is hidden exactly while its "?" marks are up.
void TBoardNarrator::NarrateSecrets() const {
    for (int i = 0; i < PositionCount; ++i) {
        TShape* computerCell = board.computerChoice[i];
        const bool hidden = IsShown(board.questions[i]);
        const QString computerColor =
            hidden ? HiddenText : CodeColorNameOf(computerCell->BrushColor()).toString();
        Narrate(computerCell, ComputerSecretText.arg(i + 1).arg(computerColor),
                hidden ? HiddenSecretHint : QString());

        TShape* userCell = board.userChoice[i];
        userCell->SetPressable(form.IsChoosingCode());
        Narrate(userCell,
                CellName(userCell, UserSecretText.arg(i + 1).arg(
                                       CodeColorNameOf(userCell->BrushColor()).toString())),
                form.IsChoosingCode() ? ChoosingHint : QString());
    }
}

bool TBoardNarrator::IsOpenRow(int row) const {
    // While the secret is being chosen no row is open, though a move count of 0 would match row 0.
    // At the end the count reaches AttemptCount and matches no row.
    return !form.IsChoosingCode() && form.Moves() < AttemptCount && row == form.Moves();
}
