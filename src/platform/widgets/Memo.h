// SPDX-FileCopyrightText: 2026 The Chromakod developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPlainTextEdit>
#include <QStringList>

// A read-only box of text in a sunken border on the dialog's own background. It wraps at
// word boundaries and never scrolls, so its text must fit. Tab moves the focus on; Enter is
// taken and does nothing, so it never reaches the dialog's default button.
class TMemo : public QPlainTextEdit {
    Q_OBJECT

  public:
    TMemo(QWidget* parent, const QString& name, const QRect& box);

    // Every line, the last one too, ends with a hard line break.
    void SetLines(const QStringList& lines);

  protected:
    void keyPressEvent(QKeyEvent* event) override;
};
