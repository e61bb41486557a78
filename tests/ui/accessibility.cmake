# SPDX-FileCopyrightText: 2026 The Chromakod developers
# SPDX-License-Identifier: GPL-3.0-or-later

# What a screen reader finds on the board, in the message boxes and in the dialogs.
chromakod_add_gui_test(tst_accessibility ${CMAKE_CURRENT_LIST_DIR}/tst_accessibility.cpp)
target_link_libraries(tst_accessibility PRIVATE chromakod_game_driver)
