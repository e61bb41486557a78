#include "BoardNarrator.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QStringList>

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
const QString OpenRowHint = QStringLiteral("Ваш ход: щелчок меняет цвет, Enter отправляет ряд");
const QString ChoosingHint = QStringLiteral("Ваш секрет: щелчок меняет цвет, Enter подтверждает");
const QString HiddenSecretHint = QStringLiteral("Откроется в конце игры");

// The pictures are decoration: the circles and labels over them carry everything, so the
// pictures are blank space to assistive technology.
class TDecorationAccessible : public QAccessibleWidget {
  public:
    explicit TDecorationAccessible(QWidget* widget)
        : QAccessibleWidget(widget, QAccessible::Whitespace) {}

    QString text(QAccessible::Text) const override { return {}; }
};

// A circle is a small picture of one colour; the plain widget role would make it layout filler,
// which screen readers pass over.
QAccessibleInterface* BoardAccessibleFactory(const QString&, QObject* object) {
    if (auto* image = qobject_cast<TImage*>(object)) {
        return new TDecorationAccessible(image);
    }
    if (auto* shape = qobject_cast<TShape*>(object)) {
        return new QAccessibleWidget(shape, QAccessible::Graphic);
    }
    return nullptr;
}

void InstallAccessibleFactory() {
    static const bool installed = [] {
        QAccessible::installFactory(BoardAccessibleFactory);
        return true;
    }();
    (void)installed;
}

bool IsShown(const QWidget* widget) {
    return !widget->isHidden();
}

// Setting a name or description is announced, so only real changes are set.
void Narrate(QWidget* widget, const QString& name, const QString& description) {
    const bool shown = IsShown(widget);
    const QString shownName = shown ? name : QString();
    const QString shownDescription = shown ? description : QString();
    if (widget->accessibleDescription() != shownDescription) {
        widget->setAccessibleDescription(shownDescription);
    }
    if (widget->accessibleName() != shownName) {
        widget->setAccessibleName(shownName);
    }
}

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

// What the shown pegs of a row say, e.g. "Оценка ряда 3: 1 серая, 2 белые".
QString RowScore(int row, const std::array<TShape*, PositionCount>& pegs) {
    int gray = 0;
    int white = 0;
    for (const TShape* peg : pegs) {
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
    const QString score = parts.isEmpty() ? NoPegsText : parts.join(QStringLiteral(", "));
    return ScoreText.arg(row + 1).arg(score);
}

}  // namespace

TBoardNarrator::TBoardNarrator(const TfrmMain& form, const TBoard& board)
    : form(form), board(board) {
    InstallAccessibleFactory();
}

void TBoardNarrator::Refresh() const {
    NarrateBoard(ComputerBoardCaption, board.computerCells, board.computerPegs, true);
    NarrateBoard(UserBoardCaption, board.userCells, board.userPegs, false);
    NarrateSecrets();
}

void TBoardNarrator::NarrateBoard(const QString& side, const TBoardShapes& cells,
                                  const TBoardShapes& pegs, bool takesGuesses) const {
    for (int row = 0; row < AttemptCount; ++row) {
        const QString score = RowScore(row, pegs[row]);
        const QString cellDescription = takesGuesses && IsOpenRow(row) ? OpenRowHint : score;
        for (int position = 0; position < PositionCount; ++position) {
            TShape* cell = cells[row][position];
            const QString color = CodeColorNameOf(cell->BrushColor()).toString();
            Narrate(cell, CellText.arg(side).arg(row + 1).arg(position + 1).arg(color),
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
        Narrate(userCell,
                UserSecretText.arg(i + 1).arg(CodeColorNameOf(userCell->BrushColor()).toString()),
                form.IsChoosingCode() ? ChoosingHint : QString());
    }
}

bool TBoardNarrator::IsOpenRow(int row) const {
    return !form.IsChoosingCode() && form.Moves() < AttemptCount && row == form.Moves();
}
