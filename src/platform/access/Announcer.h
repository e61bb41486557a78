// SPDX-FileCopyrightText: 2026 The Chromakod developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QWidget>

// Speaks short messages through the screen reader: a status object that never shows on
// screen, whose name is the message, and which takes the accessible focus (or, when it has it
// already, changes its name) to be read out. A message given while a message box or another
// window is active waits until its own window is active again, so the reader does not
// interrupt it with the window coming back.
class TAnnouncer : public QWidget {
    Q_OBJECT

  public:
    explicit TAnnouncer(QWidget* window);

    void Announce(const QString& message);

    // The last message given, spoken or still waiting.
    QString Message() const { return message; }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void DeliverWhenActive();
    void Deliver();

    QString message;
    bool waiting = false;
};
