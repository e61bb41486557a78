// SPDX-FileCopyrightText: 2026 The Chromakod developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Clicks travel through the window system, which is what keeps them from a blocked window.
#define QTEST_QPA_MOUSE_HANDLING

#include <QAction>
#include <QDialog>
#include <QFontInfo>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>
#include <QWindow>
#include <functional>

#include "Application.h"
#include "Shape.h"
#include "TestSupport.h"
#include "UMain.h"

namespace {

// Opens the rules and about dialogs from the menu of a freshly started main window and checks
// their content, keys, focus, geometry, fonts and painting, along with the logo pictures and the
// main window behind an open dialog. A test hands OpenThroughMenu a lambda that runs while the
// dialog is up and copies what it sees into the test's locals; the comparisons follow once the
// dialog has gone. Those locals are captured by reference and start at values that should not
// pass, so a lambda that never ran shows up as a failure.
constexpr unsigned Seed = 5;
const QString Tahoma = QStringLiteral("Chromakod Tahoma");
constexpr int DialogFontPixels = 14;
// The first opening gives the reference; the later ones show whether what TryToChange did in an
// earlier opening has left a trace.
constexpr int OpeningsInARow = 3;

const QString RulesItem = QStringLiteral("mnGameRules");
const QString AboutItem = QStringLiteral("mnAbout");

// Compared character for character, so the space at the end of a line counts. The empty entry is
// the blank line between the two paragraphs.
const QStringList RulesLines = {
    QStringLiteral("В игре участвуют два игрока. Каждый "),
    QStringLiteral("игрок загадывает четыре цвета из шести "),
    QStringLiteral("возможных. Цель каждого игрока - "),
    QStringLiteral("отгадать цвета, которые загадал "),
    QStringLiteral("противник."),
    QStringLiteral("Каждый игрок может сделать 6 попыток, "),
    QStringLiteral("расставляя выбранные цвета на четырёх "),
    QStringLiteral("ячейках на поле противника слева, а "),
    QStringLiteral("справа за каждую попытку ставится "),
    QStringLiteral("оценка. Если угаданы и цвет, и место, "),
    QStringLiteral("то ставится серая фишка, а если угадан "),
    QStringLiteral("только цвет, - белая фишка."),
    QString(),
    QStringLiteral("Для выбора цветов в программе щёлкните "),
    QStringLiteral("левой кнопкой мыши на цветную фишку "),
    QStringLiteral("столько раз, сколько нужно для выбора "),
    QStringLiteral("нужного цвета. Затем нажмите клавишу "),
    QStringLiteral("Enter."),
};

// Opens a dialog through its menu item and runs `whileOpen` inside its modal loop. A dialog
// still open afterwards is closed with its close box, so a failed check cannot hang the run;
// checks therefore record what they see and compare once the loop has returned.
bool OpenThroughMenu(const QString& menuItem, const std::function<void(QDialog*)>& whileOpen) {
    // An unknown menu name ends in false, which the callers' QVERIFY reports, instead of a call
    // through a null pointer.
    auto* item = frmMain->findChild<QAction*>(menuItem);
    if (item == nullptr) {
        return false;
    }
    // Kept apart from Answered(): a modal window that is no QDialog can come up too, and then
    // `whileOpen` has not run and the caller's locals hold nothing.
    bool sawDialog = false;
    TModalAnswerer answerer([&](QWidget* modal) {
        if (auto* dialog = qobject_cast<QDialog*>(modal)) {
            sawDialog = true;
            whileOpen(dialog);
        }
        // `whileOpen` may already have closed the dialog, as the Enter and close-box tests do;
        // then there is nothing left to close.
        if (modal->isVisible()) {
            modal->windowHandle()->close();
        }
    });
    // The answerer has to exist before this line, because trigger() comes back only after the
    // modal loop has ended.
    item->trigger();
    return answerer.Answered() && sawDialog;
}

QString NameOf(const QWidget* widget) {
    // A missing widget gets a name of its own, so lost focus appears as a readable mismatch in a
    // comparison and not as a crash.
    return widget != nullptr ? widget->objectName() : QStringLiteral("(none)");
}

QWidget* Focused(QDialog* dialog) {
    // QWidget::focusWidget() remembers the child that has or would get the focus in this window,
    // so the answer does not depend on the window being the active one.
    return dialog->focusWidget();
}

void PressOnFocused(QDialog* dialog, Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
    // The focus is looked up anew for each press, so repeated Tabs walk from stop to stop instead
    // of going to the first widget again.
    QTest::keyClick(Focused(dialog), key, modifiers);
}

// The texts and places of every component, and how the dialog looks.
struct TContent {
    // The window title comes first, then one line for each named widget, in the order findChildren
    // gives them. Comparing two such lists shows which component moved or changed.
    QStringList components;
    QImage look;
};

// Reads without changing anything, so it must run before TryToChange in an opening; otherwise it
// would record the tampering of its own opening rather than what the previous one left.
TContent ContentOf(QDialog* dialog) {
    TContent content;
    content.components << dialog->windowTitle();
    // The search goes down through all levels, so the components inside the about dialog's panel
    // are taken in as well.
    for (QWidget* child : dialog->findChildren<QWidget*>()) {
        // Only the dialog's own components: Qt's inner parts (scroll-bar holders) have no
        // name or a "qt_" one, and change as Qt lays them out.
        if (child->objectName().isEmpty() ||
            child->objectName().startsWith(QStringLiteral("qt_"))) {
            continue;
        }
        // Stays empty for a widget that is no label, text box or button; such a widget is compared
        // by name, place and visibility alone.
        QString text;
        if (auto* label = qobject_cast<QLabel*>(child)) {
            text = label->text();
        } else if (auto* memo = qobject_cast<QPlainTextEdit*>(child)) {
            // The scroll position is added to the text, so a text box left scrolled differs from
            // the first opening even with its words unchanged.
            text = memo->toPlainText() + QString::number(memo->verticalScrollBar()->value());
        } else if (auto* button = qobject_cast<QPushButton*>(child)) {
            text = button->text();
        }
        const QRect box = child->geometry();
        // For example, the OK button of the rules gives "btnOK 107,355 98x33 1" followed by its
        // caption; the 1 stands for visible. Places are relative to the parent widget.
        content.components << QStringLiteral("%1 %2,%3 %4x%5 %6 %7")
                                  .arg(child->objectName())
                                  .arg(box.left())
                                  .arg(box.top())
                                  .arg(box.width())
                                  .arg(box.height())
                                  .arg(child->isVisible())
                                  .arg(text);
    }
    // The picture catches what the strings leave out, such as colours, borders and the focus mark.
    content.look = dialog->grab().toImage();
    return content;
}

// Presses what a user might try at every tab stop, then leaves the focus on OK again. Bounded,
// so a box that swallows Tab cannot keep it going round.
void TryToChange(QDialog* dialog) {
    // OK is both the place to stop and the one stop that gets no trial keys: Return there would
    // close the dialog in the middle of the round.
    const QWidget* ok = dialog->findChild<QWidget*>(QStringLiteral("btnOK"));
    // There cannot be more tab stops than child widgets, so this count is enough for a full round.
    const qsizetype mostStops = dialog->findChildren<QWidget*>().size();
    for (qsizetype stop = 0; stop < mostStops; ++stop) {
        if (Focused(dialog) != ok) {
            // In a text box that could be edited, X would add a letter, Delete and Backspace would
            // remove one and Return would break a line. The next opening's content would then
            // differ.
            for (Qt::Key key : {Qt::Key_X, Qt::Key_Delete, Qt::Key_Backspace, Qt::Key_Return}) {
                PressOnFocused(dialog, key);
            }
        }
        PressOnFocused(dialog, Qt::Key_Tab);
        // Tested after the Tab, not before, since the round begins on OK. In the rules the first
        // Tab leads to the text box, which gets the keys, and the second back to OK; in the about
        // dialog the first Tab is already the whole round.
        if (Focused(dialog) == ok) {
            return;
        }
    }
}

// Rows shared by the tests that treat both dialogs alike. A test may fetch only the menu item and
// leave the dialog's name aside.
void AddBothDialogs() {
    QTest::addColumn<QString>("menuItem");
    QTest::addColumn<QString>("dialogName");
    QTest::newRow("rules") << RulesItem << QStringLiteral("frmGameRules");
    QTest::newRow("about") << AboutItem << QStringLiteral("frmAbout");
}

QColor DialogBackground(const QWidget* widget) {
    return widget->palette().color(QPalette::Window);
}

}  // namespace

// Qt Test runs a slot once for each row that its namesake ending in _data adds. A new row
// therefore needs a value for each column, in the order of the addColumn calls.
class TestDialogs : public QObject {
    Q_OBJECT

  private slots:
    // Qt calls this before each test function and again for each data row, so focus moved or cells
    // clicked in one row do not carry over into the next.
    void init() { StartProgram(Seed); }
    // The windows must go before the QApplication that QTEST_MAIN made on the stack.
    void opensModallyWithTheSameContentEachTime_data() { AddBothDialogs(); }
    // Records the content first and tampers afterwards, so the second opening shows the effect of
    // the first one's key presses and the third that of both. TryToChange must leave the focus on
    // OK: focus is kept between openings, and a different focus would change the picture.
    void opensModallyWithTheSameContentEachTime() {
        QFETCH(QString, menuItem);
        QFETCH(QString, dialogName);
        QList<TContent> contents;
        for (int opening = 0; opening < OpeningsInARow; ++opening) {
            QString opened;
            bool modal = false;
            QVERIFY(OpenThroughMenu(menuItem, [&](QDialog* dialog) {
                opened = dialog->objectName();
                // isModal() only tells how the dialog is set up; activeModalWidget() tells that it
                // is the window now blocking the others.
                modal = dialog->isModal() && QApplication::activeModalWidget() == dialog;
                contents << ContentOf(dialog);
                TryToChange(dialog);
            }));
            QCOMPARE(opened, dialogName);
            QVERIFY(modal);
        }
        // The first entry is compared with itself and passes; the real checks are the second and
        // third against it.
        for (const TContent& content : contents) {
            QCOMPARE(content.components, contents.front().components);
            QVERIFY(content.look == contents.front().look);
        }
    }

    void enterAndSpaceOnOkClose_data() {
        QTest::addColumn<QString>("menuItem");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::newRow("rules, Enter") << RulesItem << int(Qt::Key_Return) << 0;
        // Qt gives the keypad's Enter a key code of its own and marks it with KeypadModifier, so a
        // dialog that handles only Key_Return would fail here.
        QTest::newRow("rules, keypad Enter")
            << RulesItem << int(Qt::Key_Enter) << int(Qt::KeypadModifier);
        QTest::newRow("rules, Space") << RulesItem << int(Qt::Key_Space) << 0;
        QTest::newRow("about, Enter") << AboutItem << int(Qt::Key_Return) << 0;
        QTest::newRow("about, keypad Enter")
            << AboutItem << int(Qt::Key_Enter) << int(Qt::KeypadModifier);
        QTest::newRow("about, Space") << AboutItem << int(Qt::Key_Space) << 0;
    }
    void enterAndSpaceOnOkClose() {
        QFETCH(QString, menuItem);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QString focusedAtOpening;
        bool openAfterKey = true;
        // Neither Accepted (1) nor Rejected (0), so a result that was never read cannot pass for
        // either.
        int result = -1;
        QVERIFY(OpenThroughMenu(menuItem, [&](QDialog* dialog) {
            focusedAtOpening = NameOf(Focused(dialog));
            PressOnFocused(dialog, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
            // keyClick delivers the press and the release before it returns, so the dialog has
            // already reacted when its visibility is read.
            openAfterKey = dialog->isVisible();
            result = dialog->result();
        }));
        QCOMPARE(focusedAtOpening, QStringLiteral("btnOK"));
        QVERIFY(!openAfterKey);
        QCOMPARE(result, int(QDialog::Accepted));
    }

    void escapeDoesNotCloseButTheCloseBoxDoes_data() {
        QTest::addColumn<QString>("menuItem");
        QTest::addColumn<int>("tabsBeforeEscape");
        QTest::newRow("rules, focus on OK") << RulesItem << 0;
        // One Tab from OK reaches the text box, which could treat Escape differently from the
        // button.
        QTest::newRow("rules, focus on the text box") << RulesItem << 1;
        QTest::newRow("about, focus on OK") << AboutItem << 0;
    }
    // A plain QDialog rejects itself on Escape, so this behaviour has to be kept on purpose. Both
    // halves run in one opening: Escape first, with the dialog still up, then the close box.
    void escapeDoesNotCloseButTheCloseBoxDoes() {
        QFETCH(QString, menuItem);
        QFETCH(int, tabsBeforeEscape);
        bool openAfterEscape = false;
        bool openAfterCloseBox = true;
        int result = -1;
        QVERIFY(OpenThroughMenu(menuItem, [&](QDialog* dialog) {
            for (int tab = 0; tab < tabsBeforeEscape; ++tab) {
                PressOnFocused(dialog, Qt::Key_Tab);
            }
            PressOnFocused(dialog, Qt::Key_Escape);
            openAfterEscape = dialog->isVisible();
            // Closing the QWindow goes the way of the title bar's close box, through the dialog's
            // close event; calling reject() would skip that path and prove nothing about it.
            dialog->windowHandle()->close();
            openAfterCloseBox = dialog->isVisible();
            result = dialog->result();
        }));
        QVERIFY(openAfterEscape);
        QVERIFY(!openAfterCloseBox);
        QCOMPARE(result, int(QDialog::Rejected));
    }

    // Each opening reports where the focus was and where each Tab moved it.
    void focusFollowsTabAndIsKeptBetweenOpenings_data() {
        QTest::addColumn<QString>("menuItem");
        QTest::addColumn<QList<int>>("tabsPerOpening");
        QTest::addColumn<QStringList>("focusTrail");
        const QString ok = QStringLiteral("btnOK");
        const QString memo = QStringLiteral("mmGameRules");
        // Four openings with 1, 1, 1 and 0 Tabs give 2 + 2 + 2 + 1 = 7 names: OK, text box; text
        // box, OK; OK, text box; text box. Each opening begins where the one before it ended,
        // hence the equal neighbours.
        QTest::newRow("rules: OK, then the text box, then OK again")
            << RulesItem << QList<int>{1, 1, 1, 0}
            << QStringList{ok, memo, memo, ok, ok, memo, memo};
        // One, two and no Tabs give 2 + 3 + 1 = 6 names, all OK, since Tab finds nowhere else to
        // go.
        QTest::newRow("about: OK is the only stop")
            << AboutItem << QList<int>{1, 2, 0} << QStringList{ok, ok, ok, ok, ok, ok};
    }
    // The names of all openings go into one flat list; the Tab counts tell where one opening ends
    // and the next begins. Changing a count therefore means changing the expected trail with it.
    void focusFollowsTabAndIsKeptBetweenOpenings() {
        QFETCH(QString, menuItem);
        QFETCH(QList<int>, tabsPerOpening);
        QFETCH(QStringList, focusTrail);
        QStringList trail;
        for (int tabs : tabsPerOpening) {
            QVERIFY(OpenThroughMenu(menuItem, [&](QDialog* dialog) {
                trail << NameOf(Focused(dialog));
                for (int tab = 0; tab < tabs; ++tab) {
                    PressOnFocused(dialog, Qt::Key_Tab);
                    trail << NameOf(Focused(dialog));
                }
            }));
        }
        QCOMPARE(trail, focusTrail);
    }

    void shiftTabGoesBackAndEnterInTheTextBoxDoesNothing() {
        QString afterShiftTab;
        QString afterEnter;
        bool openAfterEnter = false;
        QVERIFY(OpenThroughMenu(RulesItem, [&](QDialog* dialog) {
            // Qt reports Shift+Tab as Key_Backtab with the Shift modifier, not as Key_Tab.
            PressOnFocused(dialog, Qt::Key_Backtab, Qt::ShiftModifier);
            afterShiftTab = NameOf(Focused(dialog));
            // With the focus in the text box, neither Enter key may reach OK and close the dialog,
            // nor move the focus. Both are pressed before the state is read.
            for (Qt::Key enter : {Qt::Key_Return, Qt::Key_Enter}) {
                PressOnFocused(dialog, enter);
            }
            afterEnter = NameOf(Focused(dialog));
            openAfterEnter = dialog->isVisible();
        }));
        QCOMPARE(afterShiftTab, QStringLiteral("mmGameRules"));
        QCOMPARE(afterEnter, QStringLiteral("mmGameRules"));
        QVERIFY(openAfterEnter);
    }

    // Every line, the last one too, ends with a hard break; so the text ends with one.
    void rulesTextIsTheEighteenLines() {
        QString text;
        QVERIFY(OpenThroughMenu(RulesItem, [&](QDialog* dialog) {
            text = dialog->findChild<QPlainTextEdit*>(QStringLiteral("mmGameRules"))->toPlainText();
        }));
        QCOMPARE(RulesLines.size(), 18);
        // join() puts 17 breaks between the 18 lines; the one added here is the break after the
        // last line.
        QCOMPARE(text, RulesLines.join(QLatin1Char('\n')) + QLatin1Char('\n'));
    }

    // Checks the fit in two ways: by measuring the lines with the font's metrics, and by asking
    // the text box how it really laid them out. The metrics give the reason for a failure, the
    // layout gives the result on screen.
    void rulesTextFitsTheBoxInTahoma() {
        QFont font;
        QSize viewport;
        qreal margin = 0;
        int scrollRange = -1;
        QList<int> linesPerBlock;
        QVERIFY(OpenThroughMenu(RulesItem, [&](QDialog* dialog) {
            auto* memo = dialog->findChild<QPlainTextEdit*>(QStringLiteral("mmGameRules"));
            font = memo->font();
            viewport = memo->viewport()->size();
            margin = memo->document()->documentMargin();
            scrollRange = memo->verticalScrollBar()->maximum();
            for (QTextBlock block = memo->document()->begin(); block.isValid();
                 block = block.next()) {
                // Each hard break starts a new block, and a block with more than one line has been
                // wrapped.
                linesPerBlock << block.layout()->lineCount();
            }
        }));
        // QFontInfo tells the font really in use, not the one asked for. If another font had been
        // substituted, the measurements below would say nothing about Tahoma.
        QCOMPARE(QFontInfo(font).family(), Tahoma);
        QCOMPARE(QFontInfo(font).pixelSize(), DialogFontPixels);
        const QFontMetrics metrics(font);
        // The document keeps its margin on both sides, so the text has less room than the viewport
        // is wide.
        const qreal textWidth = viewport.width() - 2 * margin;
        for (const QString& line : RulesLines) {
            QVERIFY2(metrics.horizontalAdvance(line) <= textWidth, qPrintable(line));
        }
        // The break after the last line opens one more, empty line; it must fit too.
        const int lineCount = int(RulesLines.size()) + 1;
        QVERIFY(lineCount * metrics.lineSpacing() + 2 * margin <= viewport.height());
        // 18 lines and the empty one make 19 blocks, and the expected list is nineteen ones: no
        // line wrapped.
        QCOMPARE(linesPerBlock, QList<int>(lineCount, 1));
        // A scroll bar whose maximum is 0 has nothing to scroll to, so the whole text is in view.
        QCOMPARE(scrollRange, 0);
    }

    // A sunken border, dark at the top left and light at the bottom right, around the
    // dialog's own colour.
    void rulesBoxIsSunkenOnTheDialogBackground() {
        // Checks the painted pixels, because a palette or frame setting alone does not show what a
        // style draws.
        QImage box;
        QPalette colors;
        QVERIFY(OpenThroughMenu(RulesItem, [&](QDialog* dialog) {
            box = dialog->findChild<QWidget*>(QStringLiteral("mmGameRules"))->grab().toImage();
            colors = dialog->palette();
        }));
        const int right = box.width() - 1;
        const int bottom = box.height() - 1;
        // The samples are taken halfway along each side, away from the corners where the dark and
        // the light sides meet.
        QCOMPARE(box.pixel(0, bottom / 2), colors.color(QPalette::Dark).rgb());
        QCOMPARE(box.pixel(right / 2, 0), colors.color(QPalette::Dark).rgb());
        QCOMPARE(box.pixel(right, bottom / 2), colors.color(QPalette::Light).rgb());
        QCOMPARE(box.pixel(right / 2, bottom), colors.color(QPalette::Light).rgb());
        // Three pixels in from the bottom right corner is inside the border, and the last line of
        // the text is empty, so only the background can show there.
        const QPoint clearOfText(right - 3, bottom - 3);
        QCOMPARE(box.pixel(clearOfText), colors.color(QPalette::Window).rgb());
    }

    void dialogFrame_data() {
        QTest::addColumn<QString>("menuItem");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QSize>("clientSize");
        // The client size leaves out the title bar and the frame. It is expected as the minimum
        // and the maximum too, which is what keeps the user from resizing the dialog.
        QTest::newRow("rules") << RulesItem << QStringLiteral("Правила игры") << QSize(312, 398);
        QTest::newRow("about") << AboutItem << QStringLiteral("О программе") << QSize(305, 174);
    }
    void dialogFrame() {
        QFETCH(QString, menuItem);
        QFETCH(QString, caption);
        QFETCH(QSize, clientSize);
        QString shownCaption;
        QSize size, minimum, maximum;
        Qt::WindowFlags flags;
        QFont font;
        QColor background, buttonFace;
        QPoint centre, screenCentre;
        QVERIFY(OpenThroughMenu(menuItem, [&](QDialog* dialog) {
            shownCaption = dialog->windowTitle();
            size = dialog->size();
            minimum = dialog->minimumSize();
            maximum = dialog->maximumSize();
            flags = dialog->windowFlags();
            font = dialog->font();
            background = DialogBackground(dialog);
            buttonFace = dialog->palette().color(QPalette::Button);
            // The frame counts here, unlike in size(): it is the whole window that is centred, and
            // on the part of the screen left free by task bars.
            centre = dialog->frameGeometry().center();
            screenCentre = dialog->screen()->availableGeometry().center();
        }));
        QCOMPARE(shownCaption, caption);
        QCOMPARE(size, clientSize);
        QCOMPARE(minimum, clientSize);
        QCOMPARE(maximum, clientSize);
        QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
        QVERIFY(!flags.testFlag(Qt::WindowMinimizeButtonHint));
        QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
        QCOMPARE(QFontInfo(font).family(), Tahoma);
        QCOMPARE(QFontInfo(font).pixelSize(), DialogFontPixels);
        QCOMPARE(background, buttonFace);
        // The dialog is placed before it is shown, when Qt does not know the frame yet; placed
        // again once shown, it lands on the centre exactly.
        QCOMPARE(centre, screenCentre);
    }

    void componentGeometry_data() {
        QTest::addColumn<QString>("menuItem");
        QTest::addColumn<QString>("component");
        QTest::addColumn<QString>("parentName");
        QTest::addColumn<QRect>("box");
        const QString rules = QStringLiteral("frmGameRules");
        const QString about = QStringLiteral("frmAbout");
        const QString panel = QStringLiteral("Panel");
        // Boxes are relative to the parent named beside them. The logo at 6,6 in a panel at 10,10
        // therefore stands at 16,16 in the dialog, and moving the panel takes its components
        // along.
        QTest::newRow("rules text box")
            << RulesItem << QStringLiteral("mmGameRules") << rules << QRect(8, 8, 297, 337);
        QTest::newRow("rules OK") << RulesItem << QStringLiteral("btnOK") << rules
                                  << QRect(107, 355, 98, 33);
        QTest::newRow("about panel") << AboutItem << panel << about << QRect(10, 10, 287, 111);
        QTest::newRow("about logo, in the panel")
            << AboutItem << QStringLiteral("imgLogo") << panel << QRect(6, 6, 105, 97);
        QTest::newRow("about credits line, in the panel")
            << AboutItem << QStringLiteral("lblAuthor") << panel << QRect(130, 49, 141, 17);
        QTest::newRow("about contact line, in the panel")
            << AboutItem << QStringLiteral("lblEmail") << panel << QRect(130, 72, 145, 17);
        QTest::newRow("about OK") << AboutItem << QStringLiteral("btnOK") << about
                                  << QRect(107, 131, 98, 33);
    }
    void componentGeometry() {
        QFETCH(QString, menuItem);
        QFETCH(QString, component);
        QFETCH(QString, parentName);
        QFETCH(QRect, box);
        QString shownParent;
        QRect shownBox;
        QVERIFY(OpenThroughMenu(menuItem, [&](QDialog* dialog) {
            // If the component is not found, the parent's name stays empty and the first
            // comparison below fails.
            if (auto* widget = dialog->findChild<QWidget*>(component)) {
                shownParent = NameOf(widget->parentWidget());
                shownBox = widget->geometry();
            }
        }));
        QCOMPARE(shownParent, parentName);
        QCOMPARE(shownBox, box);
    }

    void productNameIsBoldTahomaSizedToItsText() {
        QString text;
        QFont font;
        QRect box;
        QVERIFY(OpenThroughMenu(AboutItem, [&](QDialog* dialog) {
            auto* label = dialog->findChild<QLabel*>(QStringLiteral("lblProductName"));
            text = label->text();
            font = label->font();
            box = label->geometry();
        }));
        QCOMPARE(text, QStringLiteral("Хромакод"));
        QCOMPARE(QFontInfo(font).family(), Tahoma);
        QCOMPARE(QFontInfo(font).pixelSize(), 17);
        QVERIFY(QFontInfo(font).bold());
        const QFontMetrics metrics(font);
        // Only the top left corner is fixed. The size is worked out from the font, so the label
        // must have grown to exactly its text, with no room to spare and nothing cut off.
        QCOMPARE(box, QRect(130, 15, metrics.horizontalAdvance(text), metrics.height()));
    }

    void creditLinesFitTheirBoxes_data() {
        QTest::addColumn<QString>("label");
        QTest::addColumn<bool>("wraps");
        QTest::newRow("credits line") << QStringLiteral("lblAuthor") << false;
        // Word wrap is on for this label, yet its text must still fit the width in one line, as
        // the other one must.
        QTest::newRow("contact line") << QStringLiteral("lblEmail") << true;
    }
    void creditLinesFitTheirBoxes() {
        QFETCH(QString, label);
        QFETCH(bool, wraps);
        QString text;
        QFont font;
        QSize size;
        // Starts as the opposite of the expected value, so it passes only if the label was really
        // read.
        bool wordWrap = !wraps;
        QVERIFY(OpenThroughMenu(AboutItem, [&](QDialog* dialog) {
            auto* shown = dialog->findChild<QLabel*>(label);
            text = shown->text();
            font = shown->font();
            size = shown->size();
            wordWrap = shown->wordWrap();
        }));
        // An empty text would fit any box and make the checks below pass for nothing.
        QVERIFY(!text.trimmed().isEmpty());
        QCOMPARE(QFontInfo(font).family(), Tahoma);
        QCOMPARE(QFontInfo(font).pixelSize(), DialogFontPixels);
        const QFontMetrics metrics(font);
        QVERIFY2(metrics.horizontalAdvance(text) <= size.width(), qPrintable(text));
        QVERIFY(metrics.height() <= size.height());
        QCOMPARE(wordWrap, wraps);
    }

    // Lowered outer ring: dark top-left, light bottom-right; the raised inner ring the other
    // way round; inside, the dialog's own colour.
    void panelHasItsBevel() {
        QImage panel;
        QPalette colors;
        QVERIFY(OpenThroughMenu(AboutItem, [&](QDialog* dialog) {
            auto* shown = dialog->findChild<QWidget*>(QStringLiteral("Panel"));
            panel = shown->grab().toImage();
            colors = dialog->palette();
        }));
        const int right = panel.width() - 1;
        const int bottom = panel.height() - 1;
        const QRgb dark = colors.color(QPalette::Dark).rgb();
        const QRgb light = colors.color(QPalette::Light).rgb();
        // Only the top left and bottom right corners are sampled; in the other two a dark side
        // meets a light one.
        QCOMPARE(panel.pixel(0, 0), dark);
        QCOMPARE(panel.pixel(right / 2, 0), dark);
        QCOMPARE(panel.pixel(right, bottom), light);
        QCOMPARE(panel.pixel(right / 2, bottom), light);
        // One pixel further in lies the inner ring, with the two colours exchanged.
        QCOMPARE(panel.pixel(1, 1), light);
        QCOMPARE(panel.pixel(1, bottom / 2), light);
        QCOMPARE(panel.pixel(right - 1, bottom - 1), dark);
        QCOMPARE(panel.pixel(right - 1, bottom / 2), dark);
        // grab() paints the components too, so the sample must miss them. In a panel of 287 by 111
        // it falls on 276,100: right of the contact line, whose last column is 274, and below both
        // text lines.
        const QPoint clearOfComponents(right - 10, bottom - 10);
        QCOMPARE(panel.pixel(clearOfComponents), colors.color(QPalette::Window).rgb());
    }

    void logoIsDrawnAtNaturalSizeFromTheTopLeft() {
        const QImage logo(QStringLiteral(":/resources/logo.bmp"));
        if (logo.isNull()) {
            QSKIP("the logo bitmap is not in the resources yet");
        }
        QImage box;
        QColor panelColor;
        QVERIFY(OpenThroughMenu(AboutItem, [&](QDialog* dialog) {
            box = dialog->findChild<QWidget*>(QStringLiteral("imgLogo"))->grab().toImage();
            panelColor = DialogBackground(dialog);
        }));
        // The logo's box is 105 by 97, so a logo of 100 by 88 leaves 5 columns free at the right
        // and 9 rows at the bottom.
        QCOMPARE(logo.size(), QSize(100, 88));
        const QRect logoArea(QPoint(0, 0), logo.size());
        // Equal pixels at the four corners and the centre mean that the picture is neither
        // stretched nor shifted. QRect's bottomRight() is the last pixel inside, here 99,87.
        for (QPoint corner : {logoArea.topLeft(), logoArea.topRight(), logoArea.bottomLeft(),
                              logoArea.bottomRight(), logoArea.center()}) {
            QCOMPARE(box.pixel(corner), logo.pixel(corner));
        }
        // These three corners of the box lie outside the picture and must show the background; a
        // logo scaled to fill the box would cover them.
        QCOMPARE(box.pixel(box.width() - 1, box.height() - 1), panelColor.rgb());
        QCOMPARE(box.pixel(box.width() - 1, 0), panelColor.rgb());
        QCOMPARE(box.pixel(0, box.height() - 1), panelColor.rgb());
    }

    // Across each disc's edge, from its centre outwards, the colour passes through steps between
    // the disc's and the field's; the discs keep their own colour inside.
    void logoDiscsHaveSmoothEdges_data() {
        QTest::addColumn<QString>("resource");
        QTest::addColumn<int>("scale");
        QTest::newRow("100 %") << QStringLiteral(":/resources/logo.bmp") << 1;
        QTest::newRow("200 %") << QStringLiteral(":/resources/logo@2x.bmp") << 2;
    }
    void logoDiscsHaveSmoothEdges() {
        QFETCH(QString, resource);
        QFETCH(int, scale);
        const QImage logo = QImage(resource).convertToFormat(QImage::Format_RGB32);
        QVERIFY(!logo.isNull());
        struct TDisc {
            QPoint centre;
            QRgb fill;
        };
        const QRgb field = qRgb(224, 32, 64);
        for (const TDisc& disc :
             {TDisc{{26, 25}, qRgb(255, 255, 0)}, TDisc{{73, 62}, qRgb(64, 64, 192)}}) {
            // The centres are given for the 100 % picture. At scale 2 the disc at 26,25 is looked
            // for at 52,50.
            const QPoint centre = disc.centre * scale;
            QCOMPARE(logo.pixel(centre), disc.fill);
            // Diagonally, where the edge cuts pixels in part (across or down it may run along
            // pixel borders).
            QPoint at = centre;
            // The bounds are tested first, so pixel() is never asked for a point outside the
            // picture.
            while (logo.rect().contains(at) && logo.pixel(at) == disc.fill) {
                at += QPoint(1, 1);
            }
            // Running off the picture would mean that the disc's colour never ended and no edge
            // was found.
            QVERIFY(logo.rect().contains(at));
            // `at` is the first pixel that is no longer the disc's colour. If it already had the
            // field's, there would be no step between the two.
            QVERIFY2(logo.pixel(at) != field, "a hard edge");
        }
    }

    void mainWindowIgnoresClicksWhileADialogIsOpen_data() { AddBothDialogs(); }
    void mainWindowIgnoresClicksWhileADialogIsOpen() {
        QFETCH(QString, menuItem);
        // Right after the start the user is still choosing a secret, and a click on this cell
        // changes its colour; later in a game it would make no useful probe.
        TShape* cell = FindShape(QStringLiteral("shpUserChoice1"));
        QVERIFY(cell != nullptr);
        const TScreenColor before = cell->BrushColor();
        TScreenColor whileOpen = 0;
        QVERIFY(OpenThroughMenu(menuItem, [&](QDialog*) {
            QTest::mouseClick(cell, Qt::LeftButton);
            // Read while the dialog is still up, so a change cannot be put down to the time after
            // it closed.
            whileOpen = cell->BrushColor();
        }));
        QCOMPARE(whileOpen, before);
        // The same click with the dialog closed does reach the cell.
        QTest::mouseClick(cell, Qt::LeftButton);
        // Without this half, a cell that never reacts to clicks would pass the test.
        QVERIFY(cell->BrushColor() != before);
    }

    // Drawn into a transparent picture with as many device pixels as the window has (at the
    // scale QT_SCALE_FACTOR sets), every window covers every pixel: a pixel left out would show
    // the desktop through the window.
    void everyWindowCoversAllItsPixels_data() {
        // The value picks the way to bring the window up: empty is the main window, already there;
        // "refusal" is the box that Enter raises while the secret is untouched; any other value is
        // a menu item's name.
        QTest::addColumn<QString>("window");
        QTest::newRow("main window") << QString();
        QTest::newRow("rules") << RulesItem;
        QTest::newRow("about") << AboutItem;
        QTest::newRow("refusal box") << QStringLiteral("refusal");
    }
    void everyWindowCoversAllItsPixels() {
        QFETCH(QString, window);
        const auto transparentIn = [](QWidget* shown) {
            const qreal scale = shown->devicePixelRatioF();
            // At a scale of 1.5, the rules dialog of 312 by 398 gets a picture of 468 by 597
            // device pixels.
            QImage drawn(shown->size() * scale, QImage::Format_ARGB32_Premultiplied);
            // Tells the painter how many pixels make one unit; without it the window would be
            // drawn at its unscaled size and leave the rest of the picture transparent.
            drawn.setDevicePixelRatio(scale);
            // A new QImage holds undefined pixels, so it has to be cleared before transparent ones
            // can mean "not painted".
            drawn.fill(Qt::transparent);
            shown->render(&drawn);
            return TransparentPixels(drawn);
        };
        // Stays at -1 if no window came up, which the comparison with 0 then reports.
        int transparent = -1;
        if (window.isEmpty()) {
            transparent = transparentIn(frmMain);
        } else if (window == QLatin1String("refusal")) {
            TModalAnswerer answerer([&](QWidget* box) {
                transparent = transparentIn(box);
                box->windowHandle()->close();
            });
            // The box is modal, so this call returns only after the answerer above has measured
            // and closed it.
            QTest::keyClick(frmMain, Qt::Key_Return);
        } else {
            QVERIFY(OpenThroughMenu(window,
                                    [&](QDialog* dialog) { transparent = transparentIn(dialog); }));
        }
        QCOMPARE(transparent, 0);
    }

    // Not a check: with CHROMAKOD_SCREENSHOT_DIR set, saves both dialogs for the docs.
    void screenshots_data() {
        QTest::addColumn<QString>("menuItem");
        QTest::addColumn<QString>("fileName");
        QTest::newRow("rules") << RulesItem << QStringLiteral("dialog-rules.png");
        QTest::newRow("about") << AboutItem << QStringLiteral("dialog-about.png");
    }
    void screenshots() {
        const QString folder = qEnvironmentVariable("CHROMAKOD_SCREENSHOT_DIR");
        // An unset variable and an empty one look the same here, and both skip the row.
        if (folder.isEmpty()) {
            QSKIP("set CHROMAKOD_SCREENSHOT_DIR to save screenshots");
        }
        QFETCH(QString, menuItem);
        QFETCH(QString, fileName);
        QImage shot;
        QVERIFY(
            OpenThroughMenu(menuItem, [&](QDialog* dialog) { shot = dialog->grab().toImage(); }));
        // save() returns false if the file cannot be written, for instance because the folder does
        // not exist; it does not create one.
        QVERIFY(shot.save(QDir(folder).filePath(fileName)));
    }
};

QTEST_MAIN(TestDialogs)
#include "tst_dialogs.moc"
