# SPDX-FileCopyrightText: 2026 The Chromakod developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The window system the program picks for a desktop session, from what the session offers.
add_executable(test_window_system ${CMAKE_CURRENT_LIST_DIR}/WindowSystemTest.cpp)
target_link_libraries(test_window_system PRIVATE chromakod_desktop GTest::gtest_main)
chromakod_discover_tests(test_window_system)

# The title-bar buttons a window offers, out of the desktop's button layout.
add_executable(test_title_bar_buttons ${CMAKE_CURRENT_LIST_DIR}/TitleBarTest.cpp)
target_link_libraries(test_title_bar_buttons PRIVATE chromakod_desktop GTest::gtest_main)
chromakod_discover_tests(test_title_bar_buttons)
