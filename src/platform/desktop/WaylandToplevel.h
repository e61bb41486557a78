// SPDX-FileCopyrightText: 2026 The Chromakod developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <Qt>

class QWindow;

// Takes back, in the same batch of requests, a maximise or full-screen request that Qt has just
// sent the Wayland compositor for `window` (its own title bar sends one for every click on its
// maximise button, whatever the window's size limits). Sent at once, the two cancel out before
// the compositor answers, so it never configures the window to a size it cannot take; answered
// later, the compositor's maximised configure is acknowledged by Qt and the next frame of the
// fixed-size window is a protocol error. Does nothing off Wayland or in builds without the
// Wayland client library.
void WithdrawEnlargement(QWindow* window, Qt::WindowStates enlargement);
