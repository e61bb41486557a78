// SPDX-FileCopyrightText: 2026 The Chromakod developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <functional>

class QWidget;

// Runs `then` once the press of `key` that `owner` is handling is over: when the key is
// released and the event loop has then gone on for a moment, answering whatever a screen
// reader asks about the press, or after a longer wait at the latest (a release that never
// comes). Until then the program drops user input, as it would behind a modal box. A screen
// reader that handles the press after a window has come up cuts that window's speech short;
// what the press brings up is shown through here. With no assistive technology listening
// `then` runs at once. `then` is dropped with `owner`.
void AfterKeyPress(QWidget* owner, int key, std::function<void()> then);
