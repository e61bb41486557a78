// SPDX-FileCopyrightText: 2026 The Chromakod developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The main window as a player first meets it: layout, stacking, start state, menu, the way
// circles take presses, and leaving the program.

#include <QAction>
#include <QDir>
#include <QFontDatabase>
#include <QFontInfo>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include "Application.h"
#include "Image.h"
#include "Label.h"
#include "Palette.h"
#include "Picture.h"
#include "Shape.h"
#include "TestSupport.h"
#include "UMain.h"

namespace {

constexpr unsigned Seed = 7;
// On a screen scaled to 2x, text keeps its 1x weight within this share of its ink (regular
// text differs by this much, as 1x is hinted and 2x is not).
constexpr double DenseScreenInkTolerance = 0.08;

QWidget* Component(const QString& name) {
    return frmMain->Client()->findChild<QWidget*>(name);
}

// Client widgets in stacking order, bottom first.
QStringList StackingOrder() {
    QStringList names;
    for (QObject* child : frmMain->Client()->children()) {
        if (child->isWidgetType()) {
            names << child->objectName();
        }
    }
    return names;
}

TLabel* LabelInAnyWindow(const QString& name) {
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (auto* label = window->findChild<TLabel*>(name)) {
            return label;
        }
    }
    return nullptr;
}

// A label's ink drawn at `scale` device pixels per pixel, in pixels of the widget: how far each
// device pixel is from the label's background, summed and divided by the pixels per pixel.
double InkAtScale(QWidget* label, qreal scale) {
    QImage image(label->size() * scale, QImage::Format_RGB32);
    image.setDevicePixelRatio(scale);
    label->render(&image);
    const double background = label->palette().color(QPalette::Window).lightnessF();
    double ink = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            ink += std::abs(image.pixelColor(x, y).lightnessF() - background);
        }
    }
    return ink / (scale * scale);
}

}  // namespace

class WindowTest : public QObject {
    Q_OBJECT

  private slots:
    void init() { StartProgram(Seed); }

    void componentGeometry_data();
    void componentGeometry();
    void stackingOrderPutsCirclesAndMarksOverPictures();
    void startStateShowsOnlyTheSecretRows();
    void menuHasTheFourCommandsWithoutShortcuts();
    void headerAndQuestionLabelsUseTheirFonts();
    void boldTextIsAsBoldOnADenseScreen_data();
    void boldTextIsAsBoldOnADenseScreen();
    void windowHasAFixedSizeAndTitle();
    void windowFitsItsScreen();
    void hiddenShapeIgnoresPresses();
    void shapeTakesPressesAnywhereInItsSquare_data();
    void shapeTakesPressesAnywhereInItsSquare();
    void picturesAreDecodedOnFirstPaint();
    void exitEndsTheEventLoop();
};

void WindowTest::componentGeometry_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("box");
    QTest::newRow("computer board") << "imgComputerField" << QRect(16, 24, 257, 425);
    QTest::newRow("computer code row") << "imgComputerChoice" << QRect(63, 449, 169, 57);
    QTest::newRow("user board") << "imgUserField" << QRect(296, 24, 257, 425);
    QTest::newRow("user code row") << "imgUserChoice" << QRect(343, 449, 169, 57);

    const int cellLeft[] = {36, 70, 104, 138};
    const int rowTop[] = {48, 116, 184, 253, 322, 390};
    const int pegLeft[] = {185, 214, 185, 214};
    const int pegRise[] = {-14, -14, 15, 15};
    for (int row = 1; row <= 6; ++row) {
        for (int position = 1; position <= 4; ++position) {
            const QRect cell(cellLeft[position - 1], rowTop[row - 1], 25, 25);
            const QRect peg(pegLeft[position - 1], rowTop[row - 1] + pegRise[position - 1], 25, 25);
            for (auto [prefix, box] :
                 {std::pair{"shpComputer", cell}, std::pair{"shpComputerRes", peg},
                  std::pair{"shpUser", cell.translated(280, 0)},
                  std::pair{"shpUserRes", peg.translated(280, 0)}}) {
                const QString name = CellName(QString::fromLatin1(prefix), row, position);
                QTest::newRow(qPrintable(name)) << name << box;
            }
        }
    }
    const int computerChoiceLeft[] = {79, 112, 146, 180};
    const int userChoiceLeft[] = {359, 392, 426, 460};
    for (int i = 1; i <= 4; ++i) {
        const QString computer = QStringLiteral("shpComputerChoice%1").arg(i);
        const QString user = QStringLiteral("shpUserChoice%1").arg(i);
        QTest::newRow(qPrintable(computer))
            << computer << QRect(computerChoiceLeft[i - 1], 460, 25, 25);
        QTest::newRow(qPrintable(user)) << user << QRect(userChoiceLeft[i - 1], 460, 25, 25);
    }
    // Labels size themselves to their text; these are the sizes of their given texts.
    QTest::newRow("computer header") << "lblComputer" << QRect(98, 4, 76, 16);
    QTest::newRow("user header") << "lblUser" << QRect(376, 4, 96, 16);
    const int questionLeft[] = {89, 122, 156, 190};
    for (int i = 1; i <= 4; ++i) {
        const QString name = QStringLiteral("lblQuestion%1").arg(i);
        QTest::newRow(qPrintable(name)) << name << QRect(questionLeft[i - 1], 464, 6, 16);
    }
}

void WindowTest::componentGeometry() {
    QFETCH(QString, name);
    QFETCH(QRect, box);
    QWidget* component = Component(name);
    QVERIFY2(component != nullptr, qPrintable(name));
    QCOMPARE(component->pos(), box.topLeft());
    if (qobject_cast<TLabel*>(component) != nullptr) {
        // Text widths depend on glyph rounding: allow a pixel either way.
        QVERIFY2(qAbs(component->width() - box.width()) <= 1,
                 qPrintable(QString::number(component->width())));
        QCOMPARE(component->height(), box.height());
    } else {
        QCOMPARE(component->size(), box.size());
    }
}

void WindowTest::stackingOrderPutsCirclesAndMarksOverPictures() {
    const QStringList order = StackingOrder();
    const QStringList firstSix = {"imgComputerField", "lblComputer", "imgComputerChoice",
                                  "imgUserField",     "lblUser",     "imgUserChoice"};
    QCOMPARE(order.mid(0, 6), firstSix);
    // The keyboard's focus ring lies over everything, in the gap around the focused cell.
    QCOMPARE(order.size(), 6 + 4 * 24 + 4 * 3 + 1);
    QCOMPARE(order.last(), QStringLiteral("focusRing"));
    for (int i = 1; i <= 4; ++i) {
        const qsizetype cell = order.indexOf(QStringLiteral("shpComputerChoice%1").arg(i));
        QCOMPARE(order.at(cell + 1), QStringLiteral("lblQuestion%1").arg(i));
    }
    // What a press or a look at the screen finds at a secret cell's centre is its "?" mark.
    QWidget* atCentre = frmMain->Client()->childAt(QPoint(79 + 12, 460 + 12));
    QCOMPARE(atCentre->objectName(), QStringLiteral("lblQuestion1"));
}

void WindowTest::startStateShowsOnlyTheSecretRows() {
    QStringList visibleCircles;
    for (TShape* shape : frmMain->Client()->findChildren<TShape*>()) {
        if (shape->isVisibleTo(frmMain)) {
            visibleCircles << shape->objectName();
        }
    }
    visibleCircles.sort();
    const QStringList expected = {"shpComputerChoice1", "shpComputerChoice2", "shpComputerChoice3",
                                  "shpComputerChoice4", "shpUserChoice1",     "shpUserChoice2",
                                  "shpUserChoice3",     "shpUserChoice4"};
    QCOMPARE(visibleCircles, expected);
    for (int i = 1; i <= 4; ++i) {
        QCOMPARE(FindShape(QStringLiteral("shpComputerChoice%1").arg(i))->BrushColor(), clBlack);
        QCOMPARE(FindShape(QStringLiteral("shpUserChoice%1").arg(i))->BrushColor(), CodeColor(1));
        QVERIFY(FindLabel(QStringLiteral("lblQuestion%1").arg(i))->isVisibleTo(frmMain));
    }
}

void WindowTest::menuHasTheFourCommandsWithoutShortcuts() {
    QStringList seen;
    const QFont barFont = frmMain->menuBar()->font();
    QCOMPARE(QFontInfo(barFont).family(), QStringLiteral("Chromakod Tahoma"));
    for (QAction* menuAction : frmMain->menuBar()->actions()) {
        seen << menuAction->text();
        // A menu is a window of its own, yet drops down in the menu bar's font.
        QCOMPARE(QFontInfo(menuAction->menu()->font()).family(),
                 QStringLiteral("Chromakod Tahoma"));
        QCOMPARE(menuAction->menu()->font().pixelSize(), barFont.pixelSize());
        for (QAction* item : menuAction->menu()->actions()) {
            seen << item->text();
            QVERIFY(item->shortcut().isEmpty());
            QVERIFY(!item->text().contains(QLatin1Char('&')));
        }
        QVERIFY(!menuAction->text().contains(QLatin1Char('&')));
    }
    const QStringList expected = {"Игра",    "Новая игра",   "Выход",
                                  "Справка", "Правила игры", "О программе"};
    QCOMPARE(seen, expected);
    for (const char* name : {"mnNewGame", "mnExit", "mnGameRules", "mnAbout"}) {
        QVERIFY2(frmMain->findChild<QAction*>(QLatin1String(name)) != nullptr, name);
    }
}

void WindowTest::headerAndQuestionLabelsUseTheirFonts() {
    // The run that installs Wine's own Tahoma beside the embedded copy (window.cmake) proves
    // that the system really offers it.
    if (qEnvironmentVariableIsSet("CHROMAKOD_SYSTEM_TAHOMA")) {
        QVERIFY2(QFontDatabase::families().contains(QStringLiteral("Tahoma")),
                 "no Tahoma installed on the system");
    }
    for (const char* name : {"lblComputer", "lblUser"}) {
        const QFontInfo font(FindLabel(QLatin1String(name))->font());
        QCOMPARE(font.family(), QStringLiteral("Chromakod Tahoma"));
        QCOMPARE(font.pixelSize(), 13);
        QVERIFY2(font.bold(), name);
    }
    TLabel* question = FindLabel(QStringLiteral("lblQuestion1"));
    QCOMPARE(question->text(), QStringLiteral("?"));
    QVERIFY(!QFontInfo(question->font()).bold());
    QCOMPARE(question->palette().color(QPalette::WindowText), QColor(Qt::white));
    QCOMPARE(question->palette().color(QPalette::Window), QColor(Qt::black));
    QVERIFY(question->autoFillBackground());
    QCOMPARE(QFontInfo(frmMain->font()).pixelSize(), 14);
}

void WindowTest::boldTextIsAsBoldOnADenseScreen_data() {
    QTest::addColumn<QString>("label");
    QTest::newRow("computer's header") << "lblComputer";
    QTest::newRow("user's header") << "lblUser";
    QTest::newRow("product name in the About box") << "lblProductName";
}

// As a grab at QT_SCALE_FACTOR=2 shows it: the label drawn into twice as many pixels.
void WindowTest::boldTextIsAsBoldOnADenseScreen() {
    QFETCH(QString, label);
    TLabel* bold = LabelInAnyWindow(label);
    QVERIFY(bold != nullptr && bold->font().bold());
    const double ratio = InkAtScale(bold, 2) / InkAtScale(bold, 1);
    QVERIFY2(std::abs(ratio - 1) <= DenseScreenInkTolerance,
             qPrintable(QStringLiteral("%1 has %2 times its 1x ink at 2x").arg(label).arg(ratio)));
}

void WindowTest::windowHasAFixedSizeAndTitle() {
    QCOMPARE(frmMain->windowTitle(), QStringLiteral("Хромакод"));
    QCOMPARE(frmMain->Client()->size(), QSize(554, 508));
    QCOMPARE(frmMain->Client()->y(), frmMain->menuBar()->height());
    QCOMPARE(frmMain->minimumSize(), frmMain->maximumSize());
    const Qt::WindowFlags flags = frmMain->windowFlags();
    QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
    QVERIFY(flags & Qt::WindowMinimizeButtonHint);
    QVERIFY(flags & Qt::WindowCloseButtonHint);
    const QPoint screenCentre = frmMain->screen()->availableGeometry().center();
    QVERIFY((frmMain->frameGeometry().center() - screenCentre).manhattanLength() <= 1);
    const QSize before = frmMain->size();
    frmMain->resize(before + QSize(100, 100));
    QCOMPARE(frmMain->size(), before);
    frmMain->showMaximized();
    QCOMPARE(frmMain->Client()->size(), QSize(554, 508));
}

// All of the window on the work area, at the desktop's own scale where it fits there and
// otherwise at the sharpest that fits: CHROMAKOD_EXPECTED_PIXEL_RATIO tells which.
void WindowTest::windowFitsItsScreen() {
    const QRect available = frmMain->screen()->availableGeometry();
    QVERIFY2(available.contains(frmMain->frameGeometry()),
             qPrintable(QStringLiteral("window %1x%2 on a work area of %3x%4")
                            .arg(frmMain->frameGeometry().width())
                            .arg(frmMain->frameGeometry().height())
                            .arg(available.width())
                            .arg(available.height())));
    bool given = false;
    const double expected = qEnvironmentVariable("CHROMAKOD_EXPECTED_PIXEL_RATIO").toDouble(&given);
    QCOMPARE(frmMain->devicePixelRatio(), given ? expected : 1.0);
    QCOMPARE(frmMain->Client()->size(), QSize(554, 508));
}

void WindowTest::hiddenShapeIgnoresPresses() {
    TShape* hidden = FindShape(QStringLiteral("shpComputer11"));
    QVERIFY(!hidden->isVisible());
    QSignalSpy presses(hidden, &TShape::MouseDown);
    QTest::mouseClick(frmMain->Client(), Qt::LeftButton, {}, hidden->geometry().center());
    QCOMPARE(presses.count(), 0);
    QCOMPARE(frmMain->Client()->childAt(hidden->geometry().center()),
             Component(QStringLiteral("imgComputerField")));
}

void WindowTest::shapeTakesPressesAnywhereInItsSquare_data() {
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::addColumn<bool>("doubleClick");
    QTest::addColumn<int>("mouseDowns");
    QTest::newRow("left click at the centre") << QPoint(12, 12) << Qt::LeftButton << false << 1;
    QTest::newRow("top-left corner outside the circle")
        << QPoint(0, 0) << Qt::LeftButton << false << 1;
    QTest::newRow("bottom-right corner outside the circle")
        << QPoint(24, 24) << Qt::LeftButton << false << 1;
    QTest::newRow("right click") << QPoint(12, 12) << Qt::RightButton << false << 1;
    QTest::newRow("middle click") << QPoint(12, 12) << Qt::MiddleButton << false << 1;
    QTest::newRow("double click counts both presses")
        << QPoint(12, 12) << Qt::LeftButton << true << 2;
}

void WindowTest::shapeTakesPressesAnywhereInItsSquare() {
    QFETCH(QPoint, at);
    QFETCH(Qt::MouseButton, button);
    QFETCH(bool, doubleClick);
    QFETCH(int, mouseDowns);
    TShape* cell = FindShape(QStringLiteral("shpUserChoice2"));
    QSignalSpy presses(cell, &TShape::MouseDown);
    if (doubleClick) {
        DoubleClick(cell, button, at);
    } else {
        QTest::mouseClick(cell, button, {}, at);
    }
    QCOMPARE(presses.count(), mouseDowns);
    QCOMPARE(presses.first().at(0).value<TShape*>(), cell);
}

// Also leaves a screenshot in the build folder for a person to look at.
void WindowTest::picturesAreDecodedOnFirstPaint() {
    auto* field = qobject_cast<TImage*>(Component(QStringLiteral("imgComputerField")));
    auto board = std::dynamic_pointer_cast<TJpegPicture>(field->Picture());
    QVERIFY(board != nullptr);
    QCOMPARE(board->NaturalSize(), QSize(242, 418));
    QVERIFY(!board->IsDecoded());

    const QImage shot = frmMain->grab().toImage();
    QVERIFY(board->IsDecoded());
    QDir().mkpath(QStringLiteral(SCREENSHOT_DIR));
    QVERIFY(shot.save(QStringLiteral(SCREENSHOT_DIR "/main-window.png")));

    const QPoint client = frmMain->Client()->pos();
    auto pixel = [&](int x, int y) { return shot.pixelColor(client + QPoint(x, y)); };
    // A hole of an empty row is dark; the board face around it is crimson; the strip the
    // board picture leaves uncovered at the right of its box stays white.
    QVERIFY(pixel(16 + 32, 24 + 104).lightness() < 60);
    const QColor face = pixel(16 + 5, 24 + 90);
    QVERIFY2(face.red() > 2 * face.green() && face.red() > 2 * face.blue(),
             qPrintable(face.name()));
    QCOMPARE(pixel(16 + 250, 24 + 200), QColor(Qt::white));
    // The user's secret cells sit on the code-row picture in colour 1.
    QCOMPARE(pixel(359 + 12, 460 + 12), ToQColor(CodeColor(1)));
}

void WindowTest::exitEndsTheEventLoop() {
    QTimer::singleShot(0, frmMain,
                       [] { frmMain->findChild<QAction*>(QStringLiteral("mnExit"))->trigger(); });
    // Run() returns only when the loop ends; a hang here is the failure.
    QTimer watchdog;
    watchdog.setSingleShot(true);
    bool watchdogFired = false;
    QObject::connect(&watchdog, &QTimer::timeout, [&] {
        watchdogFired = true;
        Application->Terminate();
    });
    watchdog.start(10000);
    Application->Run();
    QVERIFY(!watchdogFired);
}

QTEST_MAIN(WindowTest)
#include "tst_window.moc"
