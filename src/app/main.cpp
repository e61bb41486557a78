// Хромакод: a code-breaking duel against the computer.

#include <QGuiApplication>

#include "Application.h"
#include "Program.h"

int main(int argc, char** argv) {
    TApplication application(argc, argv);
    // Lets docks and task bars match the window to the installed menu entry and its icon; set
    // before the main window is made, which is when the window system learns it.
    QGuiApplication::setDesktopFileName(QStringLiteral("io.github.chromakod.Chromakod"));
    CreateProgram(application);
    return application.Run();
}
