# SPDX-FileCopyrightText: 2026 The Chromakod developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The window system the program picks for a desktop session, from what the session offers.
add_executable(test_window_system ${CMAKE_CURRENT_LIST_DIR}/WindowSystemTest.cpp)
target_link_libraries(test_window_system PRIVATE chromakod_desktop GTest::gtest_main)
gtest_discover_tests(test_window_system)
