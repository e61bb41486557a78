// Хромакод: a code-breaking duel against the computer.

#include <QGuiApplication>

#include "Application.h"
#include "UAbout.h"
#include "UGameRules.h"
#include "UMain.h"

int main(int argc, char** argv) {
    TApplication application(argc, argv);
    application.Initialize();
    application.SetTitle(QStringLiteral("Хромакод"));
    // Lets docks and task bars match the window to the installed menu entry and its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("io.github.chromakod.Chromakod"));
    application.CreateForm(frmMain);
    application.CreateForm(frmGameRules);
    application.CreateForm(frmAbout);
    return application.Run();
}
