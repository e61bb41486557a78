# SPDX-FileCopyrightText: 2026 The Chromakod developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Whole games played through the main window.
add_library(chromakod_game_driver STATIC
    ${CMAKE_CURRENT_LIST_DIR}/GameDriver.cpp ${CMAKE_CURRENT_LIST_DIR}/GameDriver.h)
target_link_libraries(chromakod_game_driver PUBLIC chromakod_gui_test_support)
# Presses travel through the window system, as a desktop delivers them: hidden circles get
# none, and a double-click arrives as a press followed by a double-click event.
target_compile_definitions(chromakod_game_driver PUBLIC QTEST_QPA_MOUSE_HANDLING)

chromakod_add_gui_test(tst_game ${CMAKE_CURRENT_LIST_DIR}/tst_game.cpp)
target_link_libraries(tst_game PRIVATE chromakod_game_driver)

# The random games are left to the Linux build: under wine they take a minute and a half.
if(NOT WIN32)
    chromakod_add_gui_test(tst_game_random ${CMAKE_CURRENT_LIST_DIR}/tst_game_random.cpp)
    target_link_libraries(tst_game_random PRIVATE chromakod_game_driver)
endif()
