// SPDX-FileCopyrightText: 2026 The Chromakod developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Start-up needs nothing from outside the program and survives damage inside it. Without its
// embedded Tahoma (a resource lost or unreadable) its windows take the system's sans-serif; with a
// damaged board picture the window still opens, leaves the picture's place blank and plays. The
// test removes the embedded fonts before anything asks for them, and swaps the board picture for
// damaged copies that the build made (see soak.cmake).

#include <QFile>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QTest>

#include "GameDriver.h"
#include "Image.h"
#include "Label.h"
#include "Picture.h"
#include "Shape.h"
#include "TestSupport.h"
#include "UAbout.h"
#include "UGameRules.h"
#include "UMain.h"

// The resource sets compiled into the program and into this test. Qt registers each when the
// program starts; these functions take one out or put it back.
int qInitResources_pictures();
int qCleanupResources_pictures();
int qInitResources_pictures_but_board();
int qCleanupResources_pictures_but_board();
int qInitResources_board_cut_in_header();
int qCleanupResources_board_cut_in_header();
int qInitResources_board_cut_after_header();
int qCleanupResources_board_cut_after_header();
int qInitResources_board_not_a_jpeg();
int qCleanupResources_board_not_a_jpeg();
int qCleanupResources_fonts();

namespace {

constexpr unsigned Seed = 5;

struct TResourceSet {
    int (*add)();
    int (*remove)();
};

const TResourceSet AllPictures{qInitResources_pictures, qCleanupResources_pictures};
const TResourceSet PicturesButBoard{qInitResources_pictures_but_board,
                                    qCleanupResources_pictures_but_board};

enum class TBoard { Intact, Missing, CutInHeader, CutAfterHeader, NotAJpeg };

// Where each damaged board comes from; the intact one is the program's own.
const std::map<TBoard, TResourceSet> DamagedBoards = {
    {TBoard::CutInHeader,
     {qInitResources_board_cut_in_header, qCleanupResources_board_cut_in_header}},
    {TBoard::CutAfterHeader,
     {qInitResources_board_cut_after_header, qCleanupResources_board_cut_after_header}},
    {TBoard::NotAJpeg, {qInitResources_board_not_a_jpeg, qCleanupResources_board_not_a_jpeg}},
};

void UseBoard(TBoard board) {
    AllPictures.remove();
    PicturesButBoard.remove();
    for (const auto& [kind, set] : DamagedBoards) {
        set.remove();
    }
    if (board == TBoard::Intact) {
        AllPictures.add();
        return;
    }
    PicturesButBoard.add();
    if (DamagedBoards.contains(board)) {
        DamagedBoards.at(board).add();
    }
}

// A point of the computer's board face, in client coordinates, away from every hole.
constexpr QPoint BoardFace(16 + 5, 24 + 90);

}  // namespace

class StartupFaultsTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase();
    void windowsTakeTheSystemSansSerif();
    void damagedBoardPictureLeavesTheWindowPlaying_data();
    void damagedBoardPictureLeavesTheWindowPlaying();
};

void StartupFaultsTest::initTestCase() {
    qCleanupResources_fonts();
    QVERIFY(!QFile::exists(QStringLiteral(":/fonts/tahoma.ttf")));
    // Every set registers itself at start-up, damaged boards too; begin with the program's own.
    UseBoard(TBoard::Intact);
}

void StartupFaultsTest::windowsTakeTheSystemSansSerif() {
    StartProgram(Seed);
    const QString systemFamily = QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
    QCOMPARE(frmMain->font().family(), systemFamily);
    QCOMPARE(frmGameRules->font().family(), systemFamily);
    QCOMPARE(frmAbout->font().family(), systemFamily);
    // Labels still size themselves to their text in whatever font they got.
    for (const char* name : {"lblComputer", "lblUser", "lblQuestion1"}) {
        const TLabel* label = FindLabel(QLatin1String(name));
        QCOMPARE(label->font().family(), systemFamily);
        const QFontMetrics metrics(label->font());
        QVERIFY2(label->height() == metrics.height() && label->height() > 0, name);
        QVERIFY2(label->width() == metrics.horizontalAdvance(label->text()), name);
    }
}

void StartupFaultsTest::damagedBoardPictureLeavesTheWindowPlaying_data() {
    QTest::addColumn<TBoard>("board");
    QTest::addColumn<bool>("headerRead");
    QTest::addColumn<bool>("drawn");
    QTest::newRow("intact picture") << TBoard::Intact << true << true;
    QTest::newRow("picture missing") << TBoard::Missing << false << false;
    QTest::newRow("cut inside its header") << TBoard::CutInHeader << false << false;
    QTest::newRow("cut after its header") << TBoard::CutAfterHeader << true << false;
    QTest::newRow("not a JPEG at all") << TBoard::NotAJpeg << false << false;
}

void StartupFaultsTest::damagedBoardPictureLeavesTheWindowPlaying() {
    QFETCH(TBoard, board);
    QFETCH(bool, headerRead);
    QFETCH(bool, drawn);
    UseBoard(board);
    StartProgram(Seed);
    QVERIFY(QTest::qWaitForWindowExposed(frmMain));

    const auto* field = frmMain->Client()->findChild<TImage*>(QStringLiteral("imgComputerField"));
    const auto picture = std::dynamic_pointer_cast<TJpegPicture>(field->Picture());
    QVERIFY(picture != nullptr);
    QCOMPARE(picture->NaturalSize().isValid(), headerRead);
    const QImage shot = frmMain->grab().toImage();
    QCOMPARE(picture->IsDecoded(), drawn);
    const QColor face = shot.pixelColor(frmMain->Client()->pos() + BoardFace);
    if (drawn) {
        QVERIFY2(face.red() > 2 * face.green(), qPrintable(face.name()));
    } else {
        QCOMPARE(face, QColor(Qt::white));
    }

    // One whole row of play on top of the blank board.
    TGamePlayer player;
    player.ChooseSecret(TCode{{1, 2, 3, 4}});
    QVERIFY(player.PressEnter().empty());
    QVERIFY(!frmMain->IsChoosingCode());
    player.EnterGuess(1, WrongGuess(1, frmMain->SecretOfComputer()));
    QVERIFY(player.PressEnter().empty());
    QCOMPARE(frmMain->Moves(), 1);
    QVERIFY(FindShape(QStringLiteral("shpUser11"))->isVisible());
    QVERIFY(!frmMain->grab().isNull());
}

QTEST_MAIN(StartupFaultsTest)
#include "tst_startup_faults.moc"
