# SPDX-FileCopyrightText: 2026 The Chromakod developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The board from the keyboard: keys, the focus ring, the colours' numbers, a Russian layout.
chromakod_add_gui_test(tst_keyboard ${CMAKE_CURRENT_LIST_DIR}/tst_keyboard.cpp)
target_link_libraries(tst_keyboard PRIVATE chromakod_game_driver)
