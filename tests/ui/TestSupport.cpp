#include "TestSupport.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>

#include "Application.h"
#include "Label.h"
#include "Random.h"
#include "Shape.h"
#include "UAbout.h"
#include "UGameRules.h"
#include "UMain.h"

namespace {

TApplication& TheApplication() {
    static int argc = 1;
    static char name[] = "chromakod-test";
    static char* argv[] = {name, nullptr};
    static TApplication application(argc, argv);
    return application;
}

}  // namespace

void StartProgram(unsigned seed) {
    TApplication& application = TheApplication();
    application.DestroyForms();
    application.Initialize();
    application.SetTitle(QStringLiteral("Хромакод"));
    application.CreateForm(frmMain);
    application.CreateForm(frmGameRules);
    application.CreateForm(frmAbout);
    RandSeed(seed);
    frmMain->mnNewGameClick();
    frmMain->activateWindow();
    frmMain->setFocus();
}

struct TModalAnswerer::Poller {
    QTimer timer;
    QElapsedTimer clock;
};

TModalAnswerer::TModalAnswerer(std::function<void(QWidget*)> answer, int waitMilliseconds)
    : poller(new Poller) {
    constexpr int PollMilliseconds = 10;
    poller->clock.start();
    QObject::connect(&poller->timer, &QTimer::timeout, [this, answer, waitMilliseconds] {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal != nullptr && modal->isVisible()) {
            poller->timer.stop();
            answered = true;
            answer(modal);
        } else if (poller->clock.elapsed() > waitMilliseconds) {
            poller->timer.stop();
        }
    });
    poller->timer.start(PollMilliseconds);
}

TModalAnswerer::~TModalAnswerer() { delete poller; }

TShape* FindShape(const QString& name) { return frmMain->Client()->findChild<TShape*>(name); }

TLabel* FindLabel(const QString& name) { return frmMain->Client()->findChild<TLabel*>(name); }
