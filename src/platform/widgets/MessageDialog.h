// SPDX-FileCopyrightText: 2026 The Chromakod developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QMessageBox>

class QAbstractButton;
class QSpacerItem;

// Centres itself on the screen, at least as wide as its caption needs, a transient child of
// the main window; the question box also refuses Esc and the close button.
class TMessageDialog : public QMessageBox {
  public:
    TMessageDialog(bool answerRequired, const QString& caption, const QString& text);

  protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

  private:
    void PlaceTextBetweenEvenMargins();
    void KeepCaptionWhole();

    bool answerRequired;
    bool textPlaced = false;
    QSpacerItem* captionSpacer = nullptr;
};

// Gives a box's button a plain caption and no icon.
void LabelButton(QAbstractButton* button, const QString& caption);

// A plain message: the application title as caption and one OK button.
void ShowMessage(const QString& text);
