// SPDX-FileCopyrightText: 2026 The Chromakod developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <vector>

// The interface names of the globals the session's Wayland compositor (WAYLAND_DISPLAY)
// advertises, read through a connection of its own that is closed again. Empty when no
// compositor answers or the Wayland client library is missing.
std::vector<std::string> WaylandCompositorGlobals();
