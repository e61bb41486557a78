// SPDX-FileCopyrightText: 2026 The Chromakod developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <QPoint>
#include <QString>
#include <functional>
#include <utility>

class QImage;
class QWidget;
class TShape;
class TLabel;

// The window's component names: a prefix, then the row and position counted from 1
// ("shpComputer34"), or the position alone ("shpUserChoice2").
inline const QString ComputerCellPrefix = QStringLiteral("shpComputer");
inline const QString ComputerPegPrefix = QStringLiteral("shpComputerRes");
inline const QString UserCellPrefix = QStringLiteral("shpUser");
inline const QString UserPegPrefix = QStringLiteral("shpUserRes");
inline const QString UserChoicePrefix = QStringLiteral("shpUserChoice");
inline const QString ComputerChoicePrefix = QStringLiteral("shpComputerChoice");
inline const QString QuestionPrefix = QStringLiteral("lblQuestion");

QString CellName(const QString& prefix, int row, int position);
QString ItemName(const QString& prefix, int position);

// Starts the program as main() does (title, main window, both dialogs), replacing the windows
// of any earlier start. The random source is seeded with `seed` after the main window's own
// seeding, and a new game is started, so the computer's secret is reproducible.
void StartProgram(unsigned seed);

// Drops the notice the offscreen platform prints for every message box, which would drown the
// test log; Qt Test installs its own handler when the run starts, so this goes in front of it.
// Safe to call any number of times.
void QuietOffscreenBoxes();

// Modal windows block in exec(). This hands every modal window that opens while it lives to
// Answer, which runs inside that window's own loop and must close it.
class TModalWatcher : public QObject {
  public:
    TModalWatcher();
    ~TModalWatcher() override;

  protected:
    virtual void Answer(QWidget* window) = 0;
    bool eventFilter(QObject* watched, QEvent* event) override;
};

// A modal watcher for one check: `answer` receives each modal window and must close it (click
// a button, press a key, or use the close box).
class TModalAnswerer : public TModalWatcher {
  public:
    explicit TModalAnswerer(std::function<void(QWidget*)> answer) : answer(std::move(answer)) {}

    bool Answered() const { return answered; }

  protected:
    void Answer(QWidget* window) override;

  private:
    std::function<void(QWidget*)> answer;
    bool answered = false;
};

// A double-click as the window system delivers it: press, release, press, release in quick
// succession, which Qt turns into press, release, double-click, release for the widget.
// (QTest's widget overload sends the double-click event alone.)
void DoubleClick(QWidget* target, Qt::MouseButton button, QPoint at = QPoint());

// The pixels of `image` a compositor would show the desktop through: those not fully opaque.
int TransparentPixels(const QImage& image);

TShape* FindShape(const QString& name);
TLabel* FindLabel(const QString& name);
