// SPDX-FileCopyrightText: 2026 The Chromakod developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Memo.h"

#include <QKeyEvent>

namespace {
// Sets up a fixed box whose text can be selected and copied but not edited. Each SetLines call
// replaces the whole content.
const QString LineBreak = QStringLiteral("\n");
}

TMemo::TMemo(QWidget* parent, const QString& name, const QRect& box) : QPlainTextEdit(parent) {
    setObjectName(name);
    setGeometry(box);
    setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
    setReadOnly(true);
    // Selectable by keyboard too, so a focused box shows its caret.
    setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    setWordWrapMode(QTextOption::WordWrap);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setTabChangesFocus(true);
    setFocusPolicy(Qt::StrongFocus);
    // The text lies on the window's own colour, which the window paints under it: a viewport
    // that filled itself would count as opaque to Qt, which then leaves it out of the window's
    // repaints, and on Wayland at fractional scales (Qt 6.11) the device pixels its right and
    // bottom edges only partly cover stayed transparent.
    viewport()->setBackgroundRole(QPalette::Window);
    viewport()->setAutoFillBackground(false);
}

void TMemo::SetLines(const QStringList& lines) {
    QString text;
    for (const QString& line : lines) {
        // The lines "a" and "b" become "a\nb\n", which leaves an empty block after the last line;
        // an empty list clears the box.
        text += line + LineBreak;
    }
    setPlainText(text);
}

void TMemo::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        event->accept();
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
}
