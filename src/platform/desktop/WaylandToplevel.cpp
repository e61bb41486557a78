// SPDX-FileCopyrightText: 2026 The Chromakod developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "WaylandToplevel.h"

#include <QGuiApplication>
#include <QWindow>

#ifdef CHROMAKOD_WAYLAND_TOPLEVEL
#include <dlfcn.h>
#include <qpa/qplatformnativeinterface.h>

#include <cstdint>

namespace {

// Request numbers of the xdg_toplevel interface (stable xdg-shell, version 1 and later).
constexpr std::uint32_t UnsetMaximizedRequest = 10;
constexpr std::uint32_t UnsetFullscreenRequest = 12;

// libwayland's request sender. Qt's Wayland plugin has loaded the library when the program
// runs on Wayland, so it is looked up there rather than linked: the program needs no Wayland
// library elsewhere.
using TMarshal = void (*)(void* proxy, std::uint32_t opcode, ...);

TMarshal Marshal() {
    static const TMarshal marshal = [] {
        // Loaded with the plugin, privately: asked for by name, without loading it again.
        void* library = dlopen("libwayland-client.so.0", RTLD_NOW | RTLD_NOLOAD);
        return library == nullptr ? TMarshal{}
                                  : reinterpret_cast<TMarshal>(dlsym(library, "wl_proxy_marshal"));
    }();
    return marshal;
}

}  // namespace

void WithdrawEnlargement(QWindow* window, Qt::WindowStates enlargement) {
    QPlatformNativeInterface* native = QGuiApplication::platformNativeInterface();
    if (native == nullptr ||
        !QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) {
        return;
    }
    void* toplevel = native->nativeResourceForWindow("xdg_toplevel", window);
    const TMarshal marshal = Marshal();
    if (toplevel == nullptr || marshal == nullptr) {
        return;
    }
    if (enlargement & Qt::WindowMaximized) {
        marshal(toplevel, UnsetMaximizedRequest);
    }
    if (enlargement & Qt::WindowFullScreen) {
        marshal(toplevel, UnsetFullscreenRequest);
    }
}

#else

void WithdrawEnlargement(QWindow* window, Qt::WindowStates enlargement) {
    (void)window;
    (void)enlargement;
}

#endif
