// SPDX-FileCopyrightText: 2026 The Chromakod developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Application.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFontDatabase>
#include <QGridLayout>
#include <QIcon>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QSpacerItem>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <array>
#include <optional>

#include "Fonts.h"
#include "ModalFocus.h"
#include "ScreenFit.h"
#include "WaylandToplevel.h"
#include "WindowSystem.h"
#include "X11Frame.h"

TApplication* Application = nullptr;

namespace {

// The icon at every size of the installed hicolor set, so task bars and switchers pick a sharp
// one instead of scaling the 32 x 32 picture.
const std::array IconResources = {
    QStringLiteral(":/resources/icon.png"),     QStringLiteral(":/resources/icon-48.png"),
    QStringLiteral(":/resources/icon-64.png"),  QStringLiteral(":/resources/icon-128.png"),
    QStringLiteral(":/resources/icon-256.png"),
};

// Room a title bar takes besides the caption: the close, maximise and minimise buttons of a
// common theme (about 46 pixels each) and the frame's padding.
constexpr int TitleBarButtonsWidth = 3 * 46;
constexpr int TitleBarPadding = 24;

const QLatin1String WaylandPlatform("wayland");
const char* const HoldsStateProperty = "chromakodHoldsState";
const char* const AwaitsFrameProperty = "chromakodAwaitsFrame";
const char* const RefusesMinimiseProperty = "chromakodRefusesMinimise";
constexpr Qt::WindowStates EnlargedStates = Qt::WindowMaximized | Qt::WindowFullScreen;

QIcon ProgramIcon() {
    QIcon icon;
    for (const QString& path : IconResources) {
        icon.addFile(path);
    }
    return icon;
}

bool OnWindows() {
    return QGuiApplication::platformName() == QLatin1String("windows");
}

bool CompositorPlacesWindows() {
    return QGuiApplication::platformName().startsWith(WaylandPlatform);
}

// The width a title bar needs to show `caption` whole next to its buttons. The desktop draws
// the title in its own font, not in the program's.
int TitleBarWidth(const QString& caption) {
    QFont titleFont = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    titleFont.setBold(true);
    return QFontMetrics(titleFont).horizontalAdvance(caption) + TitleBarButtonsWidth +
           TitleBarPadding;
}

bool OnX11() {
    return QGuiApplication::platformName() == QLatin1String("xcb");
}

// The frame the window manager has put around the window, once it has. On X11 only the window
// manager's own word counts: what Qt works out before it has spoken can be a frame still being
// built (see X11Frame.h).
std::optional<QMargins> KnownFrame(const QWindow* handle) {
    if (handle == nullptr) {
        return std::nullopt;
    }
    if (OnX11()) {
        return X11FrameExtents(handle);
    }
    const QMargins margins = handle->frameMargins();
    return margins.isNull() ? std::nullopt : std::optional(margins);
}

// Frame sizes are learnt from the window manager once a window has been mapped; before its
// first showing a window has the frame the main window has.
QMargins FrameMarginsOf(const QWidget* window) {
    if (const std::optional<QMargins> frame = KnownFrame(window->windowHandle())) {
        return *frame;
    }
    const QWidget* mainForm = Application != nullptr ? Application->MainForm() : nullptr;
    if (mainForm == nullptr) {
        return {};
    }
    return KnownFrame(mainForm->windowHandle()).value_or(QMargins());
}

// The size a window keeps. A fixed-size window's own size can be, for a moment, one the window
// manager reports late: the size its native window was made with, before its layout (seen on
// KWin under load).
QSize SettledSize(const QWidget* window) {
    return window->minimumSize() == window->maximumSize() ? window->minimumSize() : window->size();
}

// Waits for the window manager to frame a window placed before its frame was known, then
// places it again by its real frame, once. An X11 window manager says when it publishes the
// frame; elsewhere the frame is known once the window is exposed.
class TFramedPlacement : public QObject {
  public:
    // At most one per window.
    static void Await(QWidget* window) {
        QWindow* handle = window->windowHandle();
        if (!handle->property(AwaitsFrameProperty).toBool()) {
            handle->setProperty(AwaitsFrameProperty, true);
            handle->installEventFilter(new TFramedPlacement(window));
        }
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* handle = static_cast<QWindow*>(watched);
        const QEvent::Type type = event->type();
        const bool mayTellFrame = type == QEvent::Expose || type == X11FrameExtentsChanged();
        if (mayTellFrame && handle->isExposed() && KnownFrame(handle)) {
            handle->removeEventFilter(this);
            handle->setProperty(AwaitsFrameProperty, false);
            deleteLater();
            CenterOnScreen(window);
        }
        return QObject::eventFilter(watched, event);
    }

  private:
    explicit TFramedPlacement(QWidget* window) : QObject(window), window(window) {}

    QWidget* window;
};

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

// Message boxes are set in the embedded Tahoma at the size of Windows' own dialog font (8 points
// at 96 dpi), not in the desktop's font: Windows names that font by an alias ("MS Shell Dlg")
// that Qt cannot always resolve, and a box then falls back to a serif face of another size.
constexpr int MessageFontPixels = 11;

// Centres itself on the screen, at least as wide as its caption needs, a transient child of
// the main window; the question box also refuses Esc and the close button.
class TMessageDialog : public QMessageBox {
  public:
    explicit TMessageDialog(bool answerRequired) : answerRequired(answerRequired) {
        setFont(TahomaFont(MessageFontPixels));
        setIcon(QMessageBox::NoIcon);
        setTextFormat(Qt::PlainText);
        Qt::WindowFlags flags = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
        if (!answerRequired) {
            flags |= Qt::WindowCloseButtonHint;
        }
        setWindowFlags(flags);
    }

  protected:
    void showEvent(QShowEvent* event) override {
        HoldNormalState(this);
        KeepCaptionWhole();
        QMessageBox::showEvent(event);
        CenterOnScreen(this);
    }
    void keyPressEvent(QKeyEvent* event) override {
        if (answerRequired && event->key() == Qt::Key_Escape) {
            event->accept();
            return;
        }
        QMessageBox::keyPressEvent(event);
    }
    void closeEvent(QCloseEvent* event) override {
        if (answerRequired) {
            event->ignore();
            return;
        }
        QMessageBox::closeEvent(event);
    }

  private:
    // The box sizes itself to its text; a spacer across its grid makes that size at least the
    // caption's.
    void KeepCaptionWhole() {
        auto* grid = qobject_cast<QGridLayout*>(layout());
        if (grid == nullptr || captionSpacer != nullptr) {
            return;
        }
        captionSpacer = new QSpacerItem(TitleBarWidth(windowTitle()), 0, QSizePolicy::Minimum,
                                        QSizePolicy::Minimum);
        grid->addItem(captionSpacer, grid->rowCount(), 0, 1, grid->columnCount());
    }

    bool answerRequired;
    QSpacerItem* captionSpacer = nullptr;
};

void LabelButton(QAbstractButton* button, const QString& caption) {
    button->setText(caption);
    button->setIcon(QIcon());
}

}  // namespace

TApplication::TApplication(int& argc, char** argv) {
    if (QApplication::instance() == nullptr) {
        ownApplication = std::make_unique<QApplication>(argc, argv);
    }
    KeepKeyboardWithModal();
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
    TMessageDialog box(true);
    box.setWindowTitle(caption);
    box.setText(text);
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

void ShowMessage(const QString& text) {
    TMessageDialog box(false);
    box.setWindowTitle(Application != nullptr ? Application->Title() : QString());
    box.setText(text);
    box.setStandardButtons(QMessageBox::Ok);
    box.setDefaultButton(QMessageBox::Ok);
    LabelButton(box.button(QMessageBox::Ok), QStringLiteral("OK"));
    box.setEscapeButton(QMessageBox::Ok);
    BelongToMainForm(&box);
    box.exec();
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

void CenterOnScreen(QWidget* window) {
    QWindow* handle = window->windowHandle();
    QScreen* screen =
        window->screen() != nullptr ? window->screen() : QApplication::primaryScreen();
    if (handle == nullptr || screen == nullptr || CompositorPlacesWindows()) {
        return;
    }
    if (!KnownFrame(handle)) {
        TFramedPlacement::Await(window);
    }
    const QRect available = screen->availableGeometry();
    const QMargins margins = FrameMarginsOf(window);
    QRect frame = QRect(QPoint(), SettledSize(window)).marginsAdded(margins);
    frame.moveCenter(available.center());
    // Too large for the screen: the title bar and the left edge stay reachable.
    frame.moveTop(std::max(frame.top(), available.top()));
    frame.moveLeft(std::max(frame.left(), available.left()));
    if (OnWindows()) {
        // There the frame is known from the start, and a widget being shown applies its own
        // position over its window's: it is moved as a widget.
        window->move(frame.topLeft());
    } else {
        // A window manager's frame becomes known to the window before the widget learns of it,
        // so the window is placed by its client area.
        handle->setPosition(frame.topLeft() + QPoint(margins.left(), margins.top()));
    }
}

void HoldNormalState(QWidget* window) {
    QWindow* handle = window->windowHandle();
    if (handle == nullptr || handle->property(HoldsStateProperty).toBool()) {
        return;
    }
    handle->setProperty(HoldsStateProperty, true);
    // The request has already gone to the window system when the state changes here: it is
    // withdrawn at once, and the window's state set back to normal.
    QObject::connect(handle, &QWindow::windowStateChanged, handle, [handle](Qt::WindowState) {
        const Qt::WindowStates states = handle->windowStates();
        if (states & EnlargedStates) {
            WithdrawEnlargement(handle, states & EnlargedStates);
            handle->setWindowStates(states & ~EnlargedStates);
        }
    });
}

namespace {

// A box or dialog asks no window manager for a minimise button, but a Wayland compositor's title
// bar may offer one, and a compositor that knows the box is modal (xdg-dialog, KWin 6) hides the
// main window with it: the minimise is undone at once by activating the box, which brings both
// back. No Wayland request unminimises a window; activation does.
void RefuseMinimise(QWidget* modal) {
    QWindow* handle = modal->windowHandle();
    if (!CompositorPlacesWindows() || handle->property(RefusesMinimiseProperty).toBool()) {
        return;
    }
    handle->setProperty(RefusesMinimiseProperty, true);
    QObject::connect(handle, &QWindow::windowStateChanged, modal, [modal](Qt::WindowState state) {
        if (state == Qt::WindowMinimized) {
            QTimer::singleShot(0, modal, [modal] {
                modal->showNormal();
                modal->windowHandle()->requestActivate();
            });
        }
    });
}

}  // namespace

void BelongToMainForm(QWidget* modal) {
    QWidget* mainForm = Application != nullptr ? Application->MainForm() : nullptr;
    if (mainForm == nullptr || mainForm == modal || mainForm->windowHandle() == nullptr) {
        return;
    }
    // Windows disables the windows a modal one blocks, so none can be raised over it; an owner
    // there only costs the focus a dialog keeps between its openings (seen under wine).
    if (OnWindows()) {
        return;
    }
    // Set before the window is first mapped, when window managers read it; a dialog keeps it
    // for its later showings.
    modal->winId();
    QWindow* handle = modal->windowHandle();
    if (handle->transientParent() != mainForm->windowHandle()) {
        handle->setTransientParent(mainForm->windowHandle());
    }
    RefuseMinimise(modal);
}
