// SPDX-FileCopyrightText: 2026 The Chromakod developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// While a box or dialog is open, a window it blocks that the desktop activates (a click on
// the main window, on Wayland) hands the activation back to the box, as Windows does: the
// keyboard stays where the player can answer, and a minimised box comes back. Installed once
// the application object exists; later calls do nothing.
void KeepKeyboardWithModal();
