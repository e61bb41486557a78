// SPDX-FileCopyrightText: 2026 The Chromakod developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "WaylandRegistry.h"

#ifdef __linux__
#include <dlfcn.h>

#include <cstdint>

namespace {

// libwayland-client is loaded, not linked: the program needs no Wayland library where it
// never meets a Wayland compositor, and Qt's Wayland plugin loads the same library later.
// The few entry points used, as the library exports them.
struct TWaylandClient {
    void* (*connect)(const char* name) = nullptr;
    void (*disconnect)(void* display) = nullptr;
    int (*roundtrip)(void* display) = nullptr;
    void* (*marshalConstructor)(void* proxy, std::uint32_t opcode, const void* interface,
                                ...) = nullptr;
    int (*addListener)(void* proxy, void (**listener)(void), void* data) = nullptr;
    void (*destroy)(void* proxy) = nullptr;
    const void* registryInterface = nullptr;

    bool Complete() const {
        return connect != nullptr && disconnect != nullptr && roundtrip != nullptr &&
               marshalConstructor != nullptr && addListener != nullptr && destroy != nullptr &&
               registryInterface != nullptr;
    }
};

template <class TEntry>
void Resolve(void* library, const char* name, TEntry& entry) {
    entry = reinterpret_cast<TEntry>(dlsym(library, name));
}

// wl_display.get_registry's request number.
constexpr std::uint32_t GetRegistryRequest = 1;

// wl_registry's events, in the order the protocol gives them.
struct TRegistryListener {
    void (*global)(void* data, void* registry, std::uint32_t name, const char* interface,
                   std::uint32_t version);
    void (*globalRemove)(void* data, void* registry, std::uint32_t name);
};

void AddGlobal(void* data, void*, std::uint32_t, const char* interface, std::uint32_t) {
    static_cast<std::vector<std::string>*>(data)->emplace_back(interface);
}

void IgnoreRemoval(void*, void*, std::uint32_t) {}

std::vector<std::string> GlobalsThrough(const TWaylandClient& client) {
    std::vector<std::string> globals;
    void* display = client.connect(nullptr);
    if (display == nullptr) {
        return globals;
    }
    static const TRegistryListener listener{AddGlobal, IgnoreRemoval};
    if (void* registry = client.marshalConstructor(display, GetRegistryRequest,
                                                   client.registryInterface, nullptr)) {
        // The listener table is read as the array of functions the library expects.
        client.addListener(
            registry, reinterpret_cast<void (**)(void)>(const_cast<TRegistryListener*>(&listener)),
            &globals);
        if (client.roundtrip(display) < 0) {
            globals.clear();
        }
        client.destroy(registry);
    }
    client.disconnect(display);
    return globals;
}

}  // namespace

std::vector<std::string> WaylandCompositorGlobals() {
    void* library = dlopen("libwayland-client.so.0", RTLD_NOW | RTLD_LOCAL);
    if (library == nullptr) {
        return {};
    }
    TWaylandClient client;
    Resolve(library, "wl_display_connect", client.connect);
    Resolve(library, "wl_display_disconnect", client.disconnect);
    Resolve(library, "wl_display_roundtrip", client.roundtrip);
    Resolve(library, "wl_proxy_marshal_constructor", client.marshalConstructor);
    Resolve(library, "wl_proxy_add_listener", client.addListener);
    Resolve(library, "wl_proxy_destroy", client.destroy);
    client.registryInterface = dlsym(library, "wl_registry_interface");
    std::vector<std::string> globals;
    if (client.Complete()) {
        globals = GlobalsThrough(client);
    }
    dlclose(library);
    return globals;
}

#else

std::vector<std::string> WaylandCompositorGlobals() {
    return {};
}

#endif
