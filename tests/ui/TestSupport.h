#pragma once

#include <QPoint>
#include <QString>
#include <functional>

class QWidget;
class TShape;
class TLabel;

// Starts the program as main() does (title, main window, both dialogs), replacing the windows
// of any earlier start. The random source is seeded with `seed` after the main window's own
// seeding, and a new game is started, so the computer's secret is reproducible.
void StartProgram(unsigned seed);

// Modal boxes block in exec(); this answers the next one from a timer. `answer` receives the
// modal widget and must close it (click a button or press a key). Returns false if no modal
// widget appeared within the wait.
class TModalAnswerer {
  public:
    explicit TModalAnswerer(std::function<void(QWidget*)> answer, int waitMilliseconds = 5000);
    ~TModalAnswerer();
    TModalAnswerer(const TModalAnswerer&) = delete;
    TModalAnswerer& operator=(const TModalAnswerer&) = delete;

    bool Answered() const { return answered; }

  private:
    bool answered = false;
    struct Poller;
    Poller* poller;
};

// A double-click as the window system delivers it: press, release, press, release in quick
// succession, which Qt turns into press, release, double-click, release for the widget.
// (QTest's widget overload sends the double-click event alone.)
void DoubleClick(QWidget* target, Qt::MouseButton button, QPoint at = QPoint());

TShape* FindShape(const QString& name);
TLabel* FindLabel(const QString& name);
