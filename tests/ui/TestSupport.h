#pragma once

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

TShape* FindShape(const QString& name);
TLabel* FindLabel(const QString& name);
