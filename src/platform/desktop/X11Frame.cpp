// SPDX-FileCopyrightText: 2026 The Chromakod developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "X11Frame.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QWindow>

#ifdef CHROMAKOD_X11_FRAME
#include <xcb/xcb.h>

#include <QAbstractNativeEventFilter>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace {

constexpr char FrameExtentsName[] = "_NET_FRAME_EXTENTS";
// left, right, top, bottom
constexpr int FrameExtentsSides = 4;

// XCB replies are allocated with malloc and belong to the caller, so they go back through free,
// not delete; a null reply never reaches the deleter.
struct TFreeReply {
    void operator()(void* reply) const { std::free(reply); }
};
template <class T>
using TReply = std::unique_ptr<T, TFreeReply>;

// Null before the application exists or when Qt runs on another platform plugin. The connection
// stays Qt's and must not be closed here.
xcb_connection_t* Connection() {
    auto* x11 = qGuiApp != nullptr ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>()
                                   : nullptr;
    return x11 != nullptr ? x11->connection() : nullptr;
}

// Interned on the first call and kept, failure included, so later calls make no round trip. The
// zero passed for only_if_exists has the server create the atom when no client has named it yet.
xcb_atom_t FrameExtentsAtom(xcb_connection_t* connection) {
    static const xcb_atom_t atom = [connection] {
        const TReply<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(
            connection,
            xcb_intern_atom(connection, 0, std::strlen(FrameExtentsName), FrameExtentsName),
            nullptr));
        return reply != nullptr ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    }();
    return atom;
}

// Tells a window of the program when the property changes on it; Qt passes the notice by.
class TFrameExtentsWatcher : public QAbstractNativeEventFilter {
  public:
    explicit TFrameExtentsWatcher(xcb_atom_t atom) : atom(atom) {}

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) override {
        if (eventType != "xcb_generic_event_t") {
            return false;
        }
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        // The top bit marks an event sent by another client, so it is masked off: 156 and 28 both
        // count as a property notice.
        if ((event->response_type & ~0x80) != XCB_PROPERTY_NOTIFY) {
            return false;
        }
        const auto* notify = static_cast<const xcb_property_notify_event_t*>(message);
        if (notify->atom != atom) {
            return false;
        }
        for (QWindow* window : QGuiApplication::topLevelWindows()) {
            // The handle is tested first because winId() would create a native window for one that
            // has none.
            if (window->handle() != nullptr && window->winId() == notify->window) {
                QCoreApplication::postEvent(window, new QEvent(X11FrameExtentsChanged()));
            }
        }
        return false;
    }

  private:
    xcb_atom_t atom;
};

}  // namespace

// Waits for the server's answer on each call; the result is empty off X11, before the native
// window exists or while the property is not set.
std::optional<QMargins> X11FrameExtents(const QWindow* window) {
    xcb_connection_t* connection = Connection();
    if (connection == nullptr || window == nullptr || window->handle() == nullptr) {
        return std::nullopt;
    }
    const xcb_atom_t atom = FrameExtentsAtom(connection);
    if (atom == XCB_ATOM_NONE) {
        return std::nullopt;
    }
    const TReply<xcb_get_property_reply_t> reply(
        xcb_get_property_reply(connection,
                               xcb_get_property(connection, 0, xcb_window_t(window->winId()), atom,
                                                XCB_ATOM_CARDINAL, 0, FrameExtentsSides),
                               nullptr));
    // An unset property comes back with format 0 and no data; a usable one holds four 32-bit
    // values, 16 bytes.
    if (reply == nullptr || reply->format != 32 ||
        xcb_get_property_value_length(reply.get()) != FrameExtentsSides * 4) {
        return std::nullopt;
    }
    // In device pixels; Qt's windows measure in pixels of the scale they are drawn at.
    const auto* sides = static_cast<const std::uint32_t*>(xcb_get_property_value(reply.get()));
    const qreal scale = window->devicePixelRatio();
    auto side = [scale](std::uint32_t pixels) { return qRound(pixels / scale); };
    // QMargins takes left, top, right, bottom, hence the swapped indices: 0, 0, 74, 0 at scale 2
    // gives a top margin of 37.
    return QMargins(side(sides[0]), side(sides[2]), side(sides[1]), side(sides[3]));
}

// The first call registers the type and installs the watcher, once for the process, so it has to
// come after the application is made for notices to be posted.
QEvent::Type X11FrameExtentsChanged() {
    static const auto type = [] {
        const auto registered = QEvent::Type(QEvent::registerEventType());
        if (xcb_connection_t* connection = Connection()) {
            static TFrameExtentsWatcher watcher(FrameExtentsAtom(connection));
            QCoreApplication::instance()->installNativeEventFilter(&watcher);
        }
        return registered;
    }();
    return type;
}

#else

std::optional<QMargins> X11FrameExtents(const QWindow* window) {
    (void)window;
    return std::nullopt;
}

// The type is still a registered one, so comparing events with it stays valid, but nothing here
// posts it.
QEvent::Type X11FrameExtentsChanged() {
    static const auto type = QEvent::Type(QEvent::registerEventType());
    return type;
}

#endif
