# SPDX-FileCopyrightText: 2026 The Chromakod developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The game on a real AT-SPI desktop, each test in its own X server, session bus and
# accessibility bus: a client that caches like Orca follows the board's changes, and Orca
# itself plays a row through flat review, its speech written to a file. The system's Python
# runs them, as it runs Orca: the AT-SPI bindings live there.
#
# The memcheck stage leaves them out: they run the installed screen reader and speech server
# around the game for a minute, which memcheck would slow past the screen reader's patience,
# and the game's own code they reach is the window tests' code, which memcheck does check.
find_program(CHROMAKOD_SYSTEM_PYTHON python3 PATHS /usr/bin NO_DEFAULT_PATH REQUIRED)
set(screen_reader_dir ${CMAKE_CURRENT_LIST_DIR}/screen_reader)
# -B: the scripts import their shared module from the source tree, which they must leave as
# the checkout has it (the licence check reads every file there, and a stray __pycache__ has no
# licence).
set(screen_reader_python ${CHROMAKOD_SYSTEM_PYTHON} -B)

add_test(NAME atspi_events
    COMMAND ${screen_reader_python} ${screen_reader_dir}/atspi_events.py
        $<TARGET_FILE:chromakod>)
set_tests_properties(atspi_events PROPERTIES LABELS "gui;screen_reader" TIMEOUT 120)

# `orca --replace` would end any other Orca of this user; the test refuses to run beside one,
# and the lock keeps two of its own from meeting.
add_test(NAME orca_plays_a_row
    COMMAND ${screen_reader_python} ${screen_reader_dir}/orca_game.py $<TARGET_FILE:chromakod>)
set_tests_properties(orca_plays_a_row PROPERTIES LABELS "gui;screen_reader" TIMEOUT 240
    RESOURCE_LOCK orca)

# Every ending of the game played from the keyboard, each box heard once and never cut short,
# with a busy loop on the program's processor while each box comes up; the long run hears 30
# refusals more.
add_executable(game_plan ${screen_reader_dir}/game_plan.cpp)
target_link_libraries(game_plan PRIVATE chromakod_rules)
add_test(NAME orca_hears_every_box
    COMMAND ${screen_reader_python} ${screen_reader_dir}/orca_boxes.py $<TARGET_FILE:chromakod>
        $<TARGET_FILE:game_plan> --load)
set_tests_properties(orca_hears_every_box PROPERTIES LABELS "gui;screen_reader" TIMEOUT 300
    RESOURCE_LOCK orca)
add_test(NAME orca_hears_every_box_long
    COMMAND ${screen_reader_python} ${screen_reader_dir}/orca_boxes.py $<TARGET_FILE:chromakod>
        $<TARGET_FILE:game_plan> --load --refusals 30)
set_tests_properties(orca_hears_every_box_long PROPERTIES LABELS "gui;screen_reader;slow"
    TIMEOUT 900 RESOURCE_LOCK orca)
