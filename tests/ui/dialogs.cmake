# SPDX-FileCopyrightText: 2026 The Chromakod developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The Rules and About dialogs, reached through the main window's help menu.
# With CHROMAKOD_SCREENSHOT_DIR set, its `screenshots` function saves both dialogs as PNGs.
chromakod_add_gui_test(tst_dialogs ${CMAKE_CURRENT_LIST_DIR}/tst_dialogs.cpp)
