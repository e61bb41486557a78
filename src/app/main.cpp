// Хромакод: a code-breaking duel against the computer.

#include "Application.h"
#include "UAbout.h"
#include "UGameRules.h"
#include "UMain.h"

int main(int argc, char** argv) {
    TApplication application(argc, argv);
    application.Initialize();
    application.SetTitle(QStringLiteral("Хромакод"));
    application.CreateForm(frmMain);
    application.CreateForm(frmGameRules);
    application.CreateForm(frmAbout);
    return application.Run();
}
