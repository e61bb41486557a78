// SPDX-FileCopyrightText: 2026 The Chromakod developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "WaylandToplevel.h"

#include <QGuiApplication>
#include <QWindow>

#ifdef CHROMAKOD_WAYLAND_TOPLEVEL
#include <qpa/qplatformnativeinterface.h>
#include <wayland-client-core.h>

namespace {

// Request numbers of the xdg_toplevel interface (stable xdg-shell, version 1 and later).
constexpr uint32_t UnsetMaximizedRequest = 10;
constexpr uint32_t UnsetFullscreenRequest = 12;

}  // namespace

// Asks the compositor directly to undo a maximise or fullscreen, through the xdg_toplevel object
// Qt already holds for the window. That proxy stays Qt's and must not be destroyed here.
void WithdrawEnlargement(QWindow* window, Qt::WindowStates enlargement) {
    QPlatformNativeInterface* native = QGuiApplication::platformNativeInterface();
    if (native == nullptr ||
        !QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) {
        return;
    }
    auto* toplevel =
        static_cast<wl_proxy*>(native->nativeResourceForWindow("xdg_toplevel", window));
    if (toplevel == nullptr) {
        return;
    }
    // The flags are tested separately: with both set, request 10 goes out and then 12.
    if (enlargement & Qt::WindowMaximized) {
        wl_proxy_marshal(toplevel, UnsetMaximizedRequest);
    }
    if (enlargement & Qt::WindowFullScreen) {
        wl_proxy_marshal(toplevel, UnsetFullscreenRequest);
    }
}

#else

// Nothing to withdraw in this build; HoldNormalState still sets the window's own state back after
// the call.
void WithdrawEnlargement(QWindow* window, Qt::WindowStates enlargement) {
    (void)window;
    (void)enlargement;
}

#endif
