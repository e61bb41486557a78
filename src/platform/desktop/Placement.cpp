// SPDX-FileCopyrightText: 2026 The Chromakod developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Placement.h"

#include <QApplication>
#include <QLayout>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <optional>

#include "TitleBar.h"
#include "WaylandToplevel.h"
#include "WindowSystem.h"
#include "X11Frame.h"

namespace {

const QLatin1String WaylandPlatform("wayland");
const char* const HoldsStateProperty = "chromakodHoldsState";
const char* const AwaitsFrameProperty = "chromakodAwaitsFrame";
const char* const RefusesMinimiseProperty = "chromakodRefusesMinimise";
const char* const RepaintsOnExposeProperty = "chromakodRepaintsOnExpose";
constexpr Qt::WindowStates EnlargedStates = Qt::WindowMaximized | Qt::WindowFullScreen;

QWidget* (*MainFormSource)() = nullptr;

QWidget* MainForm() {
    return MainFormSource != nullptr ? MainFormSource() : nullptr;
}

bool OnWindows() {
    return QGuiApplication::platformName() == QLatin1String("windows");
}

bool CompositorPlacesWindows() {
    return QGuiApplication::platformName().startsWith(WaylandPlatform);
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
    const QWidget* mainForm = MainForm();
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

// Qt's Wayland windows draw their own frame, and the window with it in one picture: the picture
// is as large as window and frame together, in device pixels rounded to the nearest, and the
// window paints its own size rounded to the nearest. At 175 %, with the 11-pixel sides of Qt's
// frames, a window whose width ends a quarter into a device pixel, or on a whole one, paints a
// column short of its part of the picture, and the frame leaves that column out too: it stayed
// transparent down the window's right edge (a box 243 pixels wide, Qt 6.11), or in its corner
// (the Rules, 312 pixels, Qt 6.8). The length a window or dialog needs, from its own, for the
// picture's part of it to be all its own (one or two pixels more at 175 %, none at 125 % or
// 150 %).
int PaintedWhole(int length, qreal ratio, int frameBefore, int frameAfter) {
    const auto device = [ratio](int logical) { return qRound(logical * ratio); };
    const auto picture = [&](int inside) {
        return device(frameBefore + inside + frameAfter) - device(frameBefore) - device(frameAfter);
    };
    // A scale of n quarters repeats every four pixels.
    int whole = length;
    while (picture(whole) > device(whole) && whole < length + 4) {
        ++whole;
    }
    return whole;
}

// A fixed-size window that its layout does not size (a box or dialog) is made that much larger
// where Qt frames it itself; the main window's layout keeps it at its client area's size.
void KeepPaintedWhole(QWidget* window) {
    const QWindow* handle = window->windowHandle();
    const QMargins frame = handle->frameMargins();
    const QLayout* layout = window->layout();
    if (frame.isNull() || window->minimumSize() != window->maximumSize() ||
        (layout != nullptr && layout->sizeConstraint() == QLayout::SetFixedSize)) {
        return;
    }
    const qreal ratio = handle->devicePixelRatio();
    const QSize whole(PaintedWhole(window->width(), ratio, frame.left(), frame.right()),
                      PaintedWhole(window->height(), ratio, frame.top(), frame.bottom()));
    if (whole != window->size()) {
        window->setFixedSize(whole);
    }
}

// Exposed, a window shows again what Qt's Wayland backing store last drew, and Qt sends it once
// more, into whichever of its buffers the compositor has given back. A compositor holds on to
// the buffers of a window it has minimised (KWin 6.7 marks the window suspended, and Qt takes
// it as no longer exposed); when it brings the window back with its box, Qt may find none free
// and send a fresh, empty one: the main window came back black under its title bar. Painted whole
// after every expose, it shows what it held, in whatever buffer.
class TRepaintOnExpose : public QObject {
  public:
    // At most one per window.
    static void Watch(QWidget* window) {
        QWindow* handle = window->windowHandle();
        if (CompositorPlacesWindows() && !handle->property(RepaintsOnExposeProperty).toBool()) {
            handle->setProperty(RepaintsOnExposeProperty, true);
            handle->installEventFilter(new TRepaintOnExpose(window));
        }
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Expose && static_cast<QWindow*>(watched)->isExposed()) {
            KeepPaintedWhole(window);
            window->update();
        }
        return QObject::eventFilter(watched, event);
    }

  private:
    explicit TRepaintOnExpose(QWidget* window) : QObject(window), window(window) {}

    QWidget* window;
};

}  // namespace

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
    TRepaintOnExpose::Watch(window);
    // Nor is maximise offered, where the program draws the title bar's buttons through Qt.
    FitTitleBarButtons(window);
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
// bar may offer one. Where the compositor takes the box for a window of its own (KWin 5.27), a
// minimise hides the box alone and leaves the main window up, blocked: it is undone at once by
// activating the box (one the compositor makes by itself hands the keyboard to the main window,
// and the box is activated then, see ModalFocus.h). No Wayland request unminimises a window;
// activation does. A compositor that knows the box is modal rules alone: KWin 6 hides the main
// window with it and does not bring back, for the program's own asking, a window it has
// minimised; the player brings the game back whole from the task bar or the window switcher,
// the box over its window.
void RefuseMinimise(QWidget* modal) {
    QWindow* handle = modal->windowHandle();
    if (!CompositorPlacesWindows() || CompositorHoldsDialogs() ||
        handle->property(RefusesMinimiseProperty).toBool()) {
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
    QWidget* mainForm = MainForm();
    if (mainForm == nullptr || mainForm == modal || mainForm->windowHandle() == nullptr) {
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

void SetMainFormSource(QWidget* (*mainForm)()) {
    MainFormSource = mainForm;
}
