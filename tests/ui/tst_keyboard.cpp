// SPDX-FileCopyrightText: 2026 The Chromakod developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The board from the keyboard: the keys among the open cells and on their colours, a whole game
// played with keys alone, the focus ring that only keys bring up, the colours' numbers read back
// from the drawn board at 100 % and 150 %, and the keys read by their place in a Russian layout.

#include <QAccessible>
#include <QDir>
#include <QKeyEvent>
#include <QMenuBar>
#include <QTest>
#include <QWindow>
#include <cmath>
#include <map>
#include <set>

#include "FocusRing.h"
#include "GameDriver.h"
#include "Palette.h"
#include "Shape.h"
#include "TestSupport.h"
#include "UMain.h"

namespace {

constexpr unsigned Seed = 11;
// Late enough that the computer asks nothing while the tests play their rows.
constexpr int ComputerFindsOnRow = 5;

const TCode Untouched{{1, 1, 1, 1}};

enum class TStage { Choosing, ThirdRow, PlayingOn };

// The board's keys, written as a player reads them: "Right", "Shift+Tab", "KP4", "3".
struct TNamedKey {
    const char* name;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
};
const TNamedKey NamedKeys[] = {
    {"Right", Qt::Key_Right, {}},
    {"Left", Qt::Key_Left, {}},
    {"Up", Qt::Key_Up, {}},
    {"Down", Qt::Key_Down, {}},
    {"Tab", Qt::Key_Tab, {}},
    {"Shift+Tab", Qt::Key_Backtab, Qt::ShiftModifier},
    {"Space", Qt::Key_Space, {}},
    {"Shift+Space", Qt::Key_Space, Qt::ShiftModifier},
    {"Ctrl+Right", Qt::Key_Right, Qt::ControlModifier},
    {"Ctrl+2", Qt::Key_2, Qt::ControlModifier},
    {"KP2", Qt::Key_2, Qt::KeypadModifier},
    {"KP4", Qt::Key_4, Qt::KeypadModifier},
    {"Home", Qt::Key_Home, {}},
    {"L", Qt::Key_L, {}},
};

// Keys as the keyboard delivers them: through the window, to the widget with the focus.
void Type(const QString& keys) {
    for (const QString& name : keys.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        bool named = false;
        for (const TNamedKey& key : NamedKeys) {
            if (name == QLatin1String(key.name)) {
                QTest::keyClick(frmMain->windowHandle(), key.key, key.modifiers);
                named = true;
            }
        }
        if (!named && name.size() == 1 && name.front().isDigit()) {
            QTest::keyClick(frmMain->windowHandle(),
                            Qt::Key(Qt::Key_0 + name.front().digitValue()));
            named = true;
        }
        if (!named) {
            qFatal("no key named %s", qPrintable(name));
        }
    }
}

// The cells that take the keyboard at a stage: the secret's, or the row's on the computer's board.
QList<TShape*> OpenCells(int row) {
    QList<TShape*> cells;
    for (int position = 1; position <= PositionCount; ++position) {
        cells << FindShape(row == 0 ? ItemName(UserChoicePrefix, position)
                                    : CellName(ComputerCellPrefix, row, position));
    }
    return cells;
}

// The board drawn into `scale` device pixels per pixel, as a screen at that scale shows it.
QImage Render(qreal scale) {
    QWidget* client = frmMain->Client();
    QImage image(client->size() * scale, QImage::Format_RGB32);
    image.setDevicePixelRatio(scale);
    client->render(&image);
    return image;
}

double Luminance(QRgb pixel) {
    auto linear = [](int channel) {
        const double value = channel / 255.0;
        return value <= 0.04045 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(qRed(pixel)) + 0.7152 * linear(qGreen(pixel)) +
           0.0722 * linear(qBlue(pixel));
}

double Contrast(QRgb a, QRgb b) {
    const double lighter = std::max(Luminance(a), Luminance(b));
    const double darker = std::min(Luminance(a), Luminance(b));
    return (lighter + 0.05) / (darker + 0.05);
}

int Distance(QRgb a, QRgb b) {
    return std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) +
           std::abs(qBlue(a) - qBlue(b));
}

// What is drawn inside a circle, within this radius of its centre (its outline lies at 12).
constexpr double InnerRadius = 10.5;

// The number drawn in a cell, as read from the picture: the pixels inside the circle that are
// not its fill.
struct TInk {
    int pixels = 0;
    int smoothed = 0;                     // between the fill and the text's colour
    double contrast = 0;                  // of the text's colour against the fill
    QRect box;                            // device pixels, relative to the cell's centre
    std::set<std::pair<int, int>> shape;  // where the ink is dense, relative to the centre
};

// The device pixels whose centres lie within InnerRadius of the cell's centre, as offsets from
// the pixel at the centre.
QList<QPoint> InnerPixels(const QImage& board, const TShape* cell, QPoint& middle) {
    const qreal scale = board.devicePixelRatio();
    const QPointF centre = QPointF(cell->geometry().topLeft()) + QPointF(12.5, 12.5);
    middle = QPoint(int(std::floor(centre.x() * scale)), int(std::floor(centre.y() * scale)));
    QList<QPoint> pixels;
    const int reach = int(std::ceil(InnerRadius * scale)) + 1;
    for (int dy = -reach; dy <= reach; ++dy) {
        for (int dx = -reach; dx <= reach; ++dx) {
            const QPointF at = (QPointF(middle + QPoint(dx, dy)) + QPointF(0.5, 0.5)) / scale;
            if (std::hypot(at.x() - centre.x(), at.y() - centre.y()) <= InnerRadius) {
                pixels << QPoint(dx, dy);
            }
        }
    }
    return pixels;
}

TInk InkIn(const QImage& board, const TShape* cell) {
    QPoint middle;
    const QList<QPoint> pixels = InnerPixels(board, cell, middle);
    const QRgb fill = ToQColor(cell->BrushColor()).rgb();
    QRgb text = fill;
    for (const QPoint offset : pixels) {
        const QRgb pixel = board.pixel(middle + offset);
        if (Distance(pixel, fill) > Distance(text, fill)) {
            text = pixel;
        }
    }
    TInk ink;
    ink.contrast = Contrast(text, fill);
    const int full = Distance(text, fill);
    for (const QPoint offset : pixels) {
        const int distance = Distance(board.pixel(middle + offset), fill);
        if (distance <= 24) {
            continue;
        }
        ++ink.pixels;
        ink.box |= QRect(offset, QSize(1, 1));
        ink.smoothed += distance < full - 24 ? 1 : 0;
        if (distance * 2 > full) {
            ink.shape.insert({offset.x(), offset.y()});
        }
    }
    return ink;
}

// How much two shapes of ink overlap: 1 for the same, 0 for none in common.
double Overlap(const std::set<std::pair<int, int>>& a, const std::set<std::pair<int, int>>& b) {
    int common = 0;
    for (const auto& point : a) {
        common += b.count(point) > 0 ? 1 : 0;
    }
    const std::size_t all = a.size() + b.size() - std::size_t(common);
    return all == 0 ? 1.0 : double(common) / double(all);
}

// Every shown circle on the window that has a code colour.
QList<TShape*> ColouredCells() {
    QList<TShape*> cells;
    for (TShape* shape : frmMain->Client()->findChildren<TShape*>()) {
        if (shape->isVisible() && ColorNumberOf(shape->BrushColor()) != 0) {
            cells << shape;
        }
    }
    return cells;
}

// A key of a Russian layout as the window system reports it: its Cyrillic letter (or digit),
// and the platform's code for the place of the US key `place`.
struct TRussianKey {
    int key;
    QString text;
    QChar place;
};

void PressRussianKey(const TRussianKey& russian) {
#ifdef Q_OS_WIN
    // Virtual keys are the US key's character; scan codes of the US layout's rows.
    const quint32 virtualKey = russian.place.unicode();
    const QString rows[] = {QStringLiteral("1234567890"), QStringLiteral("QWERTYUIOP"),
                            QStringLiteral("ASDFGHJKL"), QStringLiteral("ZXCVBNM")};
    const quint32 firstScanCodes[] = {0x02, 0x10, 0x1E, 0x2C};
#else
    // X11's key codes (Linux input codes plus 8) and keysyms, as xcb reports them.
    const std::map<int, quint32> keysyms = {
        {0x0414, 0x6c4}, {0x0424, 0x6c6}, {0x041B, 0x6cc}, {Qt::Key_3, 0x33}};
    const quint32 virtualKey = keysyms.at(russian.key);
    const QString rows[] = {QStringLiteral("1234567890"), QStringLiteral("QWERTYUIOP"),
                            QStringLiteral("ASDFGHJKL"), QStringLiteral("ZXCVBNM")};
    const quint32 firstScanCodes[] = {10, 24, 38, 52};
#endif
    quint32 scanCode = 0;
    for (int row = 0; row < 4; ++row) {
        const qsizetype at = rows[row].indexOf(russian.place);
        if (at >= 0) {
            scanCode = firstScanCodes[row] + quint32(at);
        }
    }
    QVERIFY(scanCode != 0);
    QWidget* receiver = frmMain->focusWidget() != nullptr ? frmMain->focusWidget() : frmMain;
    for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
        QKeyEvent event(type, russian.key, Qt::NoModifier, scanCode, virtualKey, 0, russian.text);
        QApplication::sendEvent(receiver, &event);
    }
}

}  // namespace

Q_DECLARE_METATYPE(TStage)

class KeyboardTest : public QObject {
    Q_OBJECT

  private slots:
    void keysOnTheOpenCells_data();
    void keysOnTheOpenCells();
    void focusableAndFocusedCellsForAScreenReader_data();
    void focusableAndFocusedCellsForAScreenReader();
    void wholeGameFromTheKeyboard();
    void focusRingOnlyAfterAKey();
    void colourNumbers_data();
    void colourNumbers();
    void russianLayout_data();
    void russianLayout();
    // Not a check: with CHROMAKOD_SCREENSHOT_DIR set, saves the focus ring and the numbers at
    // 100 % and 150 %, and the window.
    void screenshots();

  private:
    int ReachStage(TStage stage);
    void Activate();

    TGamePlayer player;
};

// Returns the open row, 0 while the secret is chosen. Every stage is reached with the mouse.
int KeyboardTest::ReachStage(TStage stage) {
    StartProgram(Seed);
    if (stage == TStage::Choosing) {
        return 0;
    }
    const TCode firstGuess = ComputerFirstGuess(Seed);
    const bool playOn = stage == TStage::PlayingOn;
    player.ChooseSecret(playOn ? firstGuess : *SecretFoundOnRow(firstGuess, ComputerFindsOnRow));
    player.PressEnter();
    player.AnswerQuestionsWith(TAnswer::Yes);
    const int rows = playOn ? 1 : 2;
    for (int row = 1; row <= rows; ++row) {
        player.EnterGuess(row, WrongGuess(row, frmMain->SecretOfComputer()));
        player.PressEnter();
    }
    return rows + 1;
}

// A window manager gives the focus back to the window once a box has closed; the offscreen
// platform does not.
void KeyboardTest::Activate() {
    frmMain->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(frmMain));
}

void KeyboardTest::keysOnTheOpenCells_data() {
    QTest::addColumn<TStage>("stage");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<TCode>("shown");
    QTest::addColumn<int>("focused");  // position from 1
    // All of them on the secret; on the rows those that show the keys reach the row's cells.
    struct TCase {
        const char* name;
        const char* keys;
        TCode shown;
        int focused;
        bool onEveryStage;
    };
    const TCase cases[] = {
        {"Right moves to the next cell", "Right", Untouched, 2, false},
        {"Left from the first cell wraps to the last", "Left", Untouched, 4, true},
        {"Tab goes round all four", "Tab Tab Tab Tab", Untouched, 1, false},
        {"Shift+Tab moves back", "Tab Tab Shift+Tab", Untouched, 2, false},
        {"Right from the last cell wraps to the first", "Left Right", Untouched, 1, false},
        {"Space steps the colour forward as a click does", "Space", {{2, 1, 1, 1}}, 1, false},
        {"Up six times brings the colour round", "Up Up Up Up Up Up", Untouched, 1, false},
        {"Down steps back, from the first colour to the last",
         "Down Down",
         {{5, 1, 1, 1}},
         1,
         false},
        {"digits give colours and move on", "3 5", {{3, 5, 1, 1}}, 3, true},
        {"a digit on the last cell moves on to the first", "Left 6", {{1, 1, 1, 6}}, 1, false},
        {"keypad digits give colours too", "KP4 KP2", {{4, 2, 1, 1}}, 3, false},
        {"keys act on the cell the arrows reached",
         "Right Right Space Right Down",
         {{1, 1, 2, 6}},
         4,
         true},
        {"other digits, chords and keys leave the cells alone",
         "7 0 Shift+Space Ctrl+Right Ctrl+2 Home", Untouched, 1, false},
        {"the numbers key leaves the cells alone", "L L", Untouched, 1, false},
    };
    const std::pair<TStage, const char*> stages[] = {{TStage::Choosing, "secret"},
                                                     {TStage::ThirdRow, "third row"},
                                                     {TStage::PlayingOn, "playing on"}};
    for (const auto& [stage, stageName] : stages) {
        for (const TCase& c : cases) {
            if (stage == TStage::Choosing || c.onEveryStage) {
                QTest::addRow("%s: %s", stageName, c.name)
                    << stage << QString::fromLatin1(c.keys) << c.shown << c.focused;
            }
        }
    }
}

// The keys change the open cells and nothing else: every other circle, label and the game's
// state stay as they were.
void KeyboardTest::keysOnTheOpenCells() {
    QFETCH(TStage, stage);
    QFETCH(QString, keys);
    QFETCH(TCode, shown);
    QFETCH(int, focused);
    const int row = ReachStage(stage);
    const QList<TShape*> cells = OpenCells(row);
    QCOMPARE(frmMain->focusWidget(), cells.front());
    TWindowSnapshot expected = TakeSnapshot();
    for (int position = 0; position < PositionCount; ++position) {
        expected = WithColorAdvanced(expected, cells[position]->objectName(), shown[position] - 1);
    }
    Type(keys);
    const TWindowSnapshot after = TakeSnapshot();
    QVERIFY2(after == expected, qPrintable(DifferencesBetween(expected, after)));
    QCOMPARE(frmMain->focusWidget(), cells[focused - 1]);
}

void KeyboardTest::focusableAndFocusedCellsForAScreenReader_data() {
    QTest::addColumn<TStage>("stage");
    QTest::newRow("secret") << TStage::Choosing;
    QTest::newRow("third row") << TStage::ThirdRow;
}

// Only the open cells can take the focus; the one the keys reached is focused and says its
// place and its colour, its new colour once a key changed it. The cell a digit moves on to
// opens its name with the change, until the focus leaves it.
void KeyboardTest::focusableAndFocusedCellsForAScreenReader() {
    QFETCH(TStage, stage);
    const int row = ReachStage(stage);
    Activate();
    const QList<TShape*> cells = OpenCells(row);
    auto nameOf = [](TShape* cell) {
        return QAccessible::queryAccessibleInterface(cell)->text(QAccessible::Name);
    };
    auto placeOf = [row](int position) {
        return row == 0 ? QStringLiteral("Секрет пользователя, позиция %1: ").arg(position)
                        : QStringLiteral("Компьютер, ряд %1, позиция %2: ").arg(row).arg(position);
    };
    Type(QStringLiteral("Right 4"));
    QCOMPARE(nameOf(cells[2]), QStringLiteral("Позиция 2: ") + CodeColorNames[4 - 1].toString() +
                                   QStringLiteral(". ") + placeOf(3) +
                                   CodeColorNames[0].toString());
    Type(QStringLiteral("Left"));
    QTRY_COMPARE(nameOf(cells[2]), placeOf(3) + CodeColorNames[0].toString());
    for (TShape* shape : frmMain->Client()->findChildren<TShape*>()) {
        QAccessibleInterface* node = QAccessible::queryAccessibleInterface(shape);
        QCOMPARE(node->state().focusable, cells.contains(shape));
        QCOMPARE(node->state().focused, shape == cells[1]);
    }
    QCOMPARE(nameOf(cells[1]), placeOf(2) + CodeColorNames[4 - 1].toString());
}

// From the secret to the end of the game with keys alone; after each row the keys are on the
// first cell of the next, and when the game is over on the window. The rows' Enter goes to the
// window itself, as in the other tests: offscreen, a box brought up by a key that Qt Test hands
// to the window system never gets the keyboard, and the answerer would wait for it in vain.
void KeyboardTest::wholeGameFromTheKeyboard() {
    StartProgram(Seed);
    const TCode firstGuess = ComputerFirstGuess(Seed);
    const TCode secret = *SecretFoundOnRow(firstGuess, ComputerFindsOnRow);
    auto typeCode = [](TCode code) {
        for (TColor color : code.Colors) {
            Type(QString::number(color));
        }
    };
    typeCode(secret);
    Type(QStringLiteral("Left Right"));  // about the keys only: they leave the cells as they are
    // Enter on a focused cell goes on to the window, which takes the secret.
    QTest::keyClick(frmMain->windowHandle(), Qt::Key_Return);
    QVERIFY(!frmMain->IsChoosingCode());
    QCOMPARE(frmMain->SecretOfUser(), secret);
    constexpr int UserFindsOnRow = 3;
    for (int row = 1; row <= UserFindsOnRow; ++row) {
        QCOMPARE(frmMain->focusWidget(), OpenCells(row).front());
        const TCode guess = row == UserFindsOnRow ? frmMain->SecretOfComputer()
                                                  : WrongGuess(row, frmMain->SecretOfComputer());
        typeCode(guess);
        const std::vector<TBoxSeen> boxes = player.PressEnter();
        QCOMPARE(boxes.size(), std::size_t(row == UserFindsOnRow ? 1 : 0));
        QCOMPARE(frmMain->GuessesOfUser()[row - 1], guess);
    }
    QCOMPARE(frmMain->focusWidget(), frmMain);
    const QStringList problems =
        BoardProblems({UserFindsOnRow, UserFindsOnRow, false, true, firstGuess});
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QStringLiteral("; "))));
}

// A player who uses the mouse alone never sees the focus, wherever it is; the first key that
// moves or changes it draws the ring around the cell, and from then on the ring follows the
// focus, also to a clicked cell and to the next row.
void KeyboardTest::focusRingOnlyAfterAKey() {
    ReachStage(TStage::Choosing);
    Activate();
    const TCode firstGuess = ComputerFirstGuess(Seed);
    player.ChooseSecret(*SecretFoundOnRow(firstGuess, ComputerFindsOnRow));
    player.PressEnter();
    player.EnterGuess(1, WrongGuess(1, frmMain->SecretOfComputer()));
    auto* ring = frmMain->Client()->findChild<TFocusRing*>();
    QVERIFY(ring != nullptr);
    QVERIFY(!ring->isVisible());
    // The keys are on the row's cell clicked last, and nothing shows it.
    auto* clicked = qobject_cast<TShape*>(QApplication::focusWidget());
    QVERIFY(clicked != nullptr && OpenCells(1).contains(clicked));
    const QImage mouseOnly = Render(1);
    frmMain->setFocus();
    QCOMPARE(Render(1), mouseOnly);
    clicked->setFocus();

    Type(QStringLiteral("Left Right"));
    QVERIFY(ring->isVisible());
    const QImage keyed = Render(1);
    const QRect around = clicked->geometry().adjusted(-TFocusRing::Margin, -TFocusRing::Margin,
                                                      TFocusRing::Margin, TFocusRing::Margin);
    QCOMPARE(ring->geometry(), around);
    int changed = 0;
    for (int y = 0; y < keyed.height(); ++y) {
        for (int x = 0; x < keyed.width(); ++x) {
            if (keyed.pixel(x, y) != mouseOnly.pixel(x, y)) {
                QVERIFY2(around.contains(x, y), qPrintable(QStringLiteral("%1,%2").arg(x).arg(y)));
                ++changed;
            }
        }
    }
    // A ring two pixels wide one pixel clear of the circle, all round it, in the highlight
    // colour, edged outside by a line that stands out from the board at least 3:1, as a focus
    // cue should: where they cross the circle's axes.
    const QPointF centre = QPointF(clicked->geometry().topLeft()) + QPointF(12.5, 12.5);
    const QRgb highlight = ring->palette().color(QPalette::Highlight).rgb();
    auto pixelAt = [&centre](QPointF step, double radius) {
        const QPointF at = centre + step * radius;
        return QPoint(int(std::floor(at.x())), int(std::floor(at.y())));
    };
    for (const QPointF step : {QPointF(1, 0), QPointF(-1, 0), QPointF(0, 1), QPointF(0, -1)}) {
        const QPoint onRing = pixelAt(step, 14.5);
        QVERIFY2(Distance(keyed.pixel(onRing), highlight) < 60,
                 qPrintable(QStringLiteral("%1,%2").arg(onRing.x()).arg(onRing.y())));
        const QPoint onEdge = pixelAt(step, 16);
        const double contrast = Contrast(keyed.pixel(onEdge), mouseOnly.pixel(onEdge));
        QVERIFY2(
            contrast >= 3,
            qPrintable(QStringLiteral("%1,%2: %3").arg(onEdge.x()).arg(onEdge.y()).arg(contrast)));
    }
    QVERIFY(changed > 60);

    // Six clicks bring the colour round, so the row can still be played.
    for (int click = 0; click < ColorCount; ++click) {
        player.PressComputerCell(1, 2);
    }
    QCOMPARE(ring->geometry().center(),
             FindShape(CellName(ComputerCellPrefix, 1, 2))->geometry().center());
    player.PressEnter();
    Activate();
    QCOMPARE(ring->geometry().center(), OpenCells(2).front()->geometry().center());
    QVERIFY(ring->isVisible());
}

void KeyboardTest::colourNumbers_data() {
    QTest::addColumn<qreal>("scale");
    QTest::newRow("100 %") << qreal(1);
    QTest::newRow("150 %") << qreal(1.5);
}

// L shows each code colour's number inside every coloured cell of both boards and both secrets,
// in black or white as stands out more from the fill, smoothed, large enough to read and inside
// the circle, each digit its own shape; L again takes them away.
void KeyboardTest::colourNumbers() {
    QFETCH(qreal, scale);
    StartProgram(Seed);
    Type(QStringLiteral("L"));
    QVERIFY(frmMain->ShowsColorNumbers());
    // The numbers follow the colours the keys give, and stay off the covered secret.
    Type(QStringLiteral("3 6 2 5"));
    for (int position = 1; position <= PositionCount; ++position) {
        QCOMPARE(FindShape(ItemName(UserChoicePrefix, position))->Caption(),
                 QString::number(frmMain->SecretOfUser()[position - 1]));
        QCOMPARE(FindShape(ItemName(ComputerChoicePrefix, position))->Caption(), QString());
    }
    player.PressEnter();
    for (int row = 1; row <= 2; ++row) {
        const TCode guess = row == 2 ? frmMain->SecretOfComputer() : TCode{{4, 1, 5, 6}};
        for (int position = 0; position < PositionCount; ++position) {
            Type(QString::number(guess[position]));
        }
        player.PressEnter();
    }
    QCOMPARE(int(frmMain->Moves()), int(AttemptCount));
    const QImage shown = Render(scale);
    Type(QStringLiteral("L"));
    const QImage hidden = Render(scale);

    std::map<int, std::set<std::pair<int, int>>> shapes;
    const QList<TShape*> cells = ColouredCells();
    QVERIFY(cells.size() >= 4 * 5);
    for (const TShape* cell : cells) {
        const int number = ColorNumberOf(cell->BrushColor());
        const QString where = cell->objectName() + QStringLiteral(" at ") + QString::number(scale);
        QVERIFY2(InkIn(hidden, cell).pixels == 0, qPrintable(where));
        const TInk ink = InkIn(shown, cell);
        QVERIFY2(ink.contrast >= 4.5,
                 qPrintable(where + QStringLiteral(": contrast %1").arg(ink.contrast)));
        // A digit of the window's text size: about 10 pixels tall, well inside the circle.
        QVERIFY2(ink.box.height() >= 8 * scale && ink.box.height() <= 2 * InnerRadius * scale,
                 qPrintable(where + QStringLiteral(": %1 px tall").arg(ink.box.height())));
        QVERIFY2(ink.smoothed > 0, qPrintable(where));
        if (!shapes.count(number)) {
            shapes[number] = ink.shape;
        }
    }
    QCOMPARE(shapes.size(), std::size_t(ColorCount));
    for (const auto& [number, shape] : shapes) {
        for (const auto& [other, otherShape] : shapes) {
            if (other > number) {
                QVERIFY2(Overlap(shape, otherShape) < 0.8,
                         qPrintable(QStringLiteral("%1 and %2 look alike").arg(number).arg(other)));
            }
        }
    }
    Type(QStringLiteral("L"));
    QCOMPARE(Render(scale), shown);
}

void KeyboardTest::russianLayout_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QChar>("place");
    QTest::addColumn<bool>("numbersShown");
    QTest::addColumn<TCode>("secret");
    QTest::newRow("Д on the key of L shows the numbers")
        << 0x0414 << QStringLiteral("д") << QChar(u'L') << true << Untouched;
    QTest::newRow("Ф on the key of A does nothing")
        << 0x0424 << QStringLiteral("ф") << QChar(u'A') << false << Untouched;
    QTest::newRow("Л on the key of K does nothing")
        << 0x041B << QStringLiteral("л") << QChar(u'K') << false << Untouched;
    QTest::newRow("3 sets colour 3")
        << int(Qt::Key_3) << QStringLiteral("3") << QChar(u'3') << false << TCode{{3, 1, 1, 1}};
}

void KeyboardTest::russianLayout() {
    QFETCH(int, key);
    QFETCH(QString, text);
    QFETCH(QChar, place);
    QFETCH(bool, numbersShown);
    QFETCH(TCode, secret);
    StartProgram(Seed);
    PressRussianKey({key, text, place});
    QCOMPARE(frmMain->ShowsColorNumbers(), numbersShown);
    QCOMPARE(frmMain->SecretOfUser(), secret);
    QCOMPARE(FindShape(ItemName(UserChoicePrefix, 1))->Caption(),
             numbersShown ? QStringLiteral("1") : QString());
}

void KeyboardTest::screenshots() {
    const QString folder = qEnvironmentVariable("CHROMAKOD_SCREENSHOT_DIR");
    if (folder.isEmpty()) {
        QSKIP("set CHROMAKOD_SCREENSHOT_DIR to save screenshots");
    }
    StartProgram(Seed);
    Activate();
    Type(QStringLiteral("3 6 2 5"));
    player.PressEnter();
    Type(QStringLiteral("4 1 5 6"));
    player.PressEnter();
    Activate();
    Type(QStringLiteral("Right Space"));
    for (const qreal scale : {1.0, 1.5}) {
        const QString percent = QString::number(int(scale * 100));
        QVERIFY(Render(scale).save(
            QDir(folder).filePath(QStringLiteral("focus-ring-%1.png").arg(percent))));
        Type(QStringLiteral("L"));
        QVERIFY(Render(scale).save(
            QDir(folder).filePath(QStringLiteral("colour-numbers-%1.png").arg(percent))));
        Type(QStringLiteral("L"));
    }
    // The whole window as the screen shows it (QT_SCALE_FACTOR sets its scale), numbers shown.
    Type(QStringLiteral("L"));
    QVERIFY(frmMain->grab().save(QDir(folder).filePath(QStringLiteral("keyboard-window.png"))));
}

QTEST_MAIN(KeyboardTest)
#include "tst_keyboard.moc"
