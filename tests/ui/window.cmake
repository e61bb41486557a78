# SPDX-FileCopyrightText: 2026 The Chromakod developers
# SPDX-License-Identifier: GPL-3.0-or-later

chromakod_add_gui_test(tst_window ${CMAKE_CURRENT_LIST_DIR}/tst_window.cpp)
target_compile_definitions(tst_window PRIVATE SCREENSHOT_DIR="${CMAKE_BINARY_DIR}/screenshots")
