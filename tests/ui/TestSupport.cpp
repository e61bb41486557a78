#include "TestSupport.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <QWindow>
#include <QtTest>

#include "Application.h"
#include "Label.h"
#include "Random.h"
#include "Shape.h"
#include "UAbout.h"
#include "UGameRules.h"
#include "UMain.h"

namespace {

// Made once, on the heap: its windows must go while the test's QApplication still exists.
TApplication& TheApplication() {
    static int argc = 1;
    static char name[] = "chromakod-test";
    static char* argv[] = {name, nullptr};
    static TApplication* application = [] {
        auto* made = new TApplication(argc, argv);
        qAddPostRoutine([] { delete Application; });
        return made;
    }();
    return *application;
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

TModalAnswerer::~TModalAnswerer() {
    delete poller;
}

TShape* FindShape(const QString& name) {
    return frmMain->Client()->findChild<TShape*>(name);
}

TLabel* FindLabel(const QString& name) {
    return frmMain->Client()->findChild<TLabel*>(name);
}

void DoubleClick(QWidget* target, Qt::MouseButton button, QPoint at) {
    if (at.isNull()) {
        at = target->rect().center();
    }
    QWidget* window = target->window();
    QTest::mouseDClick(window->windowHandle(), button, {}, target->mapTo(window, at));
}
