# SPDX-FileCopyrightText: 2026 The Chromakod developers
# SPDX-License-Identifier: GPL-3.0-or-later

chromakod_add_gui_test(tst_window ${CMAKE_CURRENT_LIST_DIR}/tst_window.cpp)
target_compile_definitions(tst_window PRIVATE SCREENSHOT_DIR="${CMAKE_BINARY_DIR}/screenshots")

# 1600 x 1040 at 200 % leaves 800 x 520 for a window taller than that: it is shown at 175 %.
if(NOT WIN32)
    add_test(NAME tst_window_small_screen COMMAND tst_window windowFitsItsScreen
        windowHasAFixedSizeAndTitle componentGeometry startStateShowsOnlyTheSecretRows)
    set_tests_properties(tst_window_small_screen PROPERTIES LABELS gui ENVIRONMENT
        "QT_QPA_PLATFORM=offscreen:configfile=${CMAKE_CURRENT_LIST_DIR}/small-screen.json;CHROMAKOD_EXPECTED_PIXEL_RATIO=1.75")
endif()
