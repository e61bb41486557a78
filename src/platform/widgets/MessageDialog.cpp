// SPDX-FileCopyrightText: 2026 The Chromakod developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "MessageDialog.h"

#include <QAbstractButton>
#include <QCloseEvent>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGuiApplication>
#include <QIcon>
#include <QKeyEvent>
#include <QPainter>
#include <QSpacerItem>
#include <QStyle>

#include "Application.h"
#include "Fonts.h"
#include "Placement.h"
#include "TitleBar.h"

namespace {

// Message boxes are set in the embedded Tahoma at the size of Windows' own dialog font (8 points
// at 96 dpi), not in the desktop's font: Windows names that font by an alias ("MS Shell Dlg")
// that Qt cannot always resolve, and a box then falls back to a serif face of another size.
constexpr int MessageFontPixels = 11;

// Windows' own style paints a box's background from the theme's task-dialog parts: a white panel
// over a button strip in the theme's colour, divided by a grey line. A Windows message box has
// no line, and takes its colours from the system's: the text area in the window colour
// (COLOR_WINDOW, Qt's Base) and the strip in the dialog colour (COLOR_3DFACE, Qt's Window).
bool PaintedAsWindowsBox(const QWidget* box) {
    return box->style()->name().compare(QLatin1String("windowsvista"), Qt::CaseInsensitive) == 0;
}

}  // namespace

TMessageDialog::TMessageDialog(bool answerRequired, const QString& caption, const QString& text)
    : answerRequired(answerRequired) {
    setFont(TahomaFont(MessageFontPixels));
    setIcon(QMessageBox::NoIcon);
    setTextFormat(Qt::PlainText);
    setWindowTitle(caption);
    setText(text);
    // Windows' box text is not selectable, and a selectable label takes click focus: screen
    // readers that read a box's text from its labels pass over labels that can take focus, as
    // they would over a field, and announce the box by its title alone.
    setTextInteractionFlags(Qt::NoTextInteraction);
#ifdef Q_OS_LINUX
    // Orca reads a box's labels only from three words on (a shorter one it takes for a field's
    // label), so "Ничья!" would go unheard; the box's name it reads whole, and a label whose
    // text the name holds it leaves out, so the text is said once. Windows' readers read a
    // box's text by themselves and keep its name as the caption.
    setAccessibleName(caption + QStringLiteral(". ") + text);
#endif
    Qt::WindowFlags flags = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (!answerRequired) {
        flags |= Qt::WindowCloseButtonHint;
    }
    setWindowFlags(flags);
}

void TMessageDialog::showEvent(QShowEvent* event) {
    HoldNormalState(this);
    PlaceTextBetweenEvenMargins();
    KeepCaptionWhole();
    QMessageBox::showEvent(event);
    CenterOnScreen(this);
}

void TMessageDialog::keyPressEvent(QKeyEvent* event) {
    if (answerRequired && event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QMessageBox::keyPressEvent(event);
}

void TMessageDialog::closeEvent(QCloseEvent* event) {
    if (answerRequired) {
        event->ignore();
        return;
    }
    QMessageBox::closeEvent(event);
}

// In Windows' own style a box is painted as a Windows message box, over what the style painted:
// the strip is the buttons' row, with the margin the style keeps above the buttons, down to the
// box's bottom edge.
void TMessageDialog::paintEvent(QPaintEvent* event) {
    QMessageBox::paintEvent(event);
    const auto* buttons = findChild<QDialogButtonBox*>(QStringLiteral("qt_msgbox_buttonbox"));
    if (buttons == nullptr || !PaintedAsWindowsBox(this)) {
        return;
    }
    QPainter painter(this);
    const int stripTop = buttons->geometry().top();
    painter.fillRect(QRect(0, 0, width(), stripTop), palette().color(QPalette::Base));
    painter.fillRect(QRect(0, stripTop, width(), height() - stripTop),
                     palette().color(QPalette::Window));
}

// Qt keeps the icon's column even in a box without an icon, so the text would start that far
// in from the left edge and end near the right one. Windows sets the text between the box's two
// margins: the icon's spacer goes and the text spans the grid.
void TMessageDialog::PlaceTextBetweenEvenMargins() {
    auto* grid = qobject_cast<QGridLayout*>(layout());
    auto* label = findChild<QWidget*>(QStringLiteral("qt_msgbox_label"));
    if (grid == nullptr || label == nullptr || textPlaced) {
        return;
    }
    textPlaced = true;
    for (int i = grid->count() - 1; i >= 0; --i) {
        int row = 0;
        int column = 0;
        int rowSpan = 0;
        int columnSpan = 0;
        grid->getItemPosition(i, &row, &column, &rowSpan, &columnSpan);
        if (row == 0 && column == 0 && grid->itemAt(i)->spacerItem() != nullptr) {
            delete grid->takeAt(i);
        }
    }
    grid->removeWidget(label);
    grid->addWidget(label, 0, 0, 1, grid->columnCount());
}

// The box sizes itself to its text; a spacer across its grid makes that size at least the
// caption's. Windows' title bar spans the box's whole width, the margins beside the spacer too,
// so a box whose text is wider than its caption keeps even margins there; on Linux, where each
// desktop's theme draws title bars of its own widths, the margins stay as room to spare.
void TMessageDialog::KeepCaptionWhole() {
    auto* grid = qobject_cast<QGridLayout*>(layout());
    if (grid == nullptr || captionSpacer != nullptr) {
        return;
    }
    int captionWidth = TitleBarWidth(windowTitle(), BoxTitleBarButtons(!answerRequired));
    if (QGuiApplication::platformName() == QLatin1String("windows")) {
        const QMargins margins = grid->contentsMargins();
        captionWidth -= margins.left() + margins.right();
    }
    captionSpacer = new QSpacerItem(captionWidth, 0, QSizePolicy::Minimum, QSizePolicy::Minimum);
    grid->addItem(captionSpacer, grid->rowCount(), 0, 1, grid->columnCount());
}

void LabelButton(QAbstractButton* button, const QString& caption) {
    button->setText(caption);
    button->setIcon(QIcon());
}

void ShowMessage(const QString& text) {
    TMessageDialog box(false, Application != nullptr ? Application->Title() : QString(), text);
    box.setStandardButtons(QMessageBox::Ok);
    box.setDefaultButton(QMessageBox::Ok);
    LabelButton(box.button(QMessageBox::Ok), QStringLiteral("OK"));
    box.setEscapeButton(QMessageBox::Ok);
    BelongToMainForm(&box);
    box.exec();
}
