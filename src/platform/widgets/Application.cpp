// SPDX-FileCopyrightText: 2026 The Chromakod developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Application.h"

#include <QApplication>
#include <QIcon>
#include <QIconEngine>
#include <QMessageBox>
#include <array>
#include <utility>

#include "Fonts.h"
#include "MessageDialog.h"
#include "ModalFocus.h"
#include "Placement.h"
#include "ScreenFit.h"
#include "WindowSystem.h"

TApplication* Application = nullptr;

namespace {

// The icon at every size of the installed hicolor set, so task bars and switchers pick a sharp
// one instead of scaling the 32 x 32 picture.
const std::array IconResources = {
    QStringLiteral(":/resources/icon.png"),     QStringLiteral(":/resources/icon-48.png"),
    QStringLiteral(":/resources/icon-64.png"),  QStringLiteral(":/resources/icon-128.png"),
    QStringLiteral(":/resources/icon-256.png"),
};

// The program's icon as the pictures it carries, under the name its installed copies have in
// the icon theme (the desktop entry's name). Qt's Wayland windows hand a compositor that takes
// window icons (KDE's, through xdg_toplevel_icon_v1) the icon's theme name before its pixels;
// Qt 6.11 fills those pixels with straight alpha in a format the protocol reads as
// premultiplied, and KWin 6.7 then draws dark fringes round every soft edge. Given a name it
// finds in its theme, KWin draws the installed icon and leaves the pixels alone. Everywhere
// else (X11's window icons, Qt's own title bars) the carried pictures are drawn as before.
class TNamedIconEngine : public QIconEngine {
  public:
    TNamedIconEngine(QIcon pictures, QString name)
        : pictures(std::move(pictures)), name(std::move(name)) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
               QIcon::State state) override {
        pictures.paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return pictures.actualSize(size, mode, state);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return pictures.pixmap(size, mode, state);
    }
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state,
                         qreal scale) override {
        return pictures.pixmap(size, scale, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
        return pictures.availableSizes(mode, state);
    }
    QString iconName() override { return name; }
    bool isNull() override { return pictures.isNull(); }
    QIconEngine* clone() const override { return new TNamedIconEngine(pictures, name); }

  private:
    QIcon pictures;
    QString name;
};

QIcon ProgramIcon() {
    QIcon pictures;
    for (const QString& path : IconResources) {
        pictures.addFile(path);
    }
    const QString name = QGuiApplication::desktopFileName();
    return name.isEmpty() ? pictures : QIcon(new TNamedIconEngine(pictures, name));
}

#ifdef Q_OS_WIN
// Text is measured as on Linux, so the layouts fit: Windows' own font engines round every
// letter's width to whole pixels and widen each letter of text they embolden, and Qt's FreeType
// engine draws and measures as on Linux. Buttons, menus and boxes take Windows' own look
// ("windowsvista", the same on Windows 10 and 11: the "windows11" style changes the menu bar's
// height and its colours with the Windows version). Engine and style are read when the
// application object is made, so they are set as the program loads, before main() or a test
// makes one; a platform or style given on the command line or in the environment still wins.
void ChooseDefault(const char* variable, const char* value) {
    if (qEnvironmentVariableIsEmpty(variable)) {
        qputenv(variable, value);
    }
}

const bool MeasuresAsOnLinux = [] {
    ChooseDefault("QT_QPA_PLATFORM", "windows:fontengine=freetype");
    ChooseDefault("QT_STYLE_OVERRIDE", "windowsvista");
    return true;
}();
#endif

#ifdef Q_OS_LINUX
// Qt reads its platform when the application object is made, so the window system is chosen
// as the program loads, before main() or a test makes one.
[[maybe_unused]] const bool WindowSystemChosen = [] {
    ChooseWindowSystem();
    return true;
}();
#endif

}  // namespace

TApplication::TApplication(int& argc, char** argv) {
    if (QApplication::instance() == nullptr) {
        ownApplication = std::make_unique<QApplication>(argc, argv);
    }
    KeepKeyboardWithModal();
    SetMainFormSource([] { return Application != nullptr ? Application->MainForm() : nullptr; });
    Application = this;
}

TApplication::~TApplication() {
    DestroyForms();
    if (Application == this) {
        Application = nullptr;
    }
}

// The icon goes to the main window alone (see Adopt): an application-wide one would put it in
// every dialog's and box's title bar too.
void TApplication::Initialize() {
    RegisterFonts();
    QApplication::setQuitOnLastWindowClosed(true);
}

// An empty display name keeps Qt from adding the program's name to every caption.
void TApplication::SetTitle(const QString& newTitle) {
    title = newTitle;
    QApplication::setApplicationDisplayName(QString());
}

void TApplication::SetDesktopIdentity(const QString& windowClass, const QString& desktopEntry) {
    // X11 takes the window class from the application name.
    QApplication::setApplicationName(windowClass);
    QGuiApplication::setDesktopFileName(desktopEntry);
}

int TApplication::Run() {
    return QApplication::exec();
}

void TApplication::Terminate() {
    QApplication::quit();
}

TModalResult TApplication::MessageBox(const QString& text, const QString& caption) {
    TMessageDialog box(true, caption, text);
    box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
    box.setDefaultButton(QMessageBox::Yes);
    // The interface is Russian whatever the desktop's language; plain captions, no icons.
    LabelButton(box.button(QMessageBox::Yes), QStringLiteral("Да"));
    LabelButton(box.button(QMessageBox::No), QStringLiteral("Нет"));
    BelongToMainForm(&box);
    return box.exec() == QMessageBox::No ? TModalResult::No : TModalResult::Yes;
}

void TApplication::DestroyForms() {
    while (!forms.empty()) {
        forms.pop_back();
    }
}

void TApplication::Adopt(QWidget* form) {
    if (forms.empty()) {
        form->setWindowIcon(ProgramIcon());
    }
    forms.emplace_back(form);
}

void TApplication::ShowForm(QWidget* form) {
    if (Application != nullptr && form == Application->MainForm()) {
        FitScaleToScreen(form);
    }
    form->show();
}

void SetScreenCursor(TCursor cursor) {
    if (cursor == TCursor::HourGlass) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        return;
    }
    while (QApplication::overrideCursor() != nullptr) {
        QApplication::restoreOverrideCursor();
    }
}
