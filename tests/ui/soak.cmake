# SPDX-FileCopyrightText: 2026 The Chromakod developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The window under long random use and under faults at start-up.

# tst_soak: a few thousand random events by default; the `slow` runs ten times as many each,
# with other random sequences.
chromakod_add_gui_test(tst_soak ${CMAKE_CURRENT_LIST_DIR}/tst_soak.cpp)
target_link_libraries(tst_soak PRIVATE chromakod_game_driver)
set_tests_properties(tst_soak PROPERTIES TIMEOUT 600)

set(soak_long_runs 3)
set(soak_long_events 40000)
foreach(run RANGE 1 ${soak_long_runs})
    add_test(NAME tst_soak_long_${run} COMMAND tst_soak)
    set_tests_properties(tst_soak_long_${run} PROPERTIES LABELS "gui;slow" TIMEOUT 3600
        ENVIRONMENT "QT_QPA_PLATFORM=offscreen;CHROMAKOD_SOAK_EVENTS=${soak_long_events};CHROMAKOD_SOAK_SEED=${run}")
endforeach()

# tst_startup_faults: the program with its embedded Tahoma gone and with its board picture
# damaged. The test carries the pictures again, once without the board and then each damaged
# board on its own, and swaps them for the program's at run time.
chromakod_add_gui_test(tst_startup_faults ${CMAKE_CURRENT_LIST_DIR}/tst_startup_faults.cpp)
target_link_libraries(tst_startup_faults PRIVATE chromakod_game_driver)

set(resource_dir ${PROJECT_SOURCE_DIR}/resources)
file(GLOB pictures_but_board ${resource_dir}/*)
list(REMOVE_ITEM pictures_but_board ${resource_dir}/board.jpg)
qt_add_resources(tst_startup_faults "pictures_but_board" PREFIX "/" BASE ${PROJECT_SOURCE_DIR}
    FILES ${pictures_but_board})

# Byte counts that end the board picture inside its quantisation tables, and in its scan data
# after a whole header.
set(damaged_dir ${CMAKE_CURRENT_BINARY_DIR}/damaged_boards)
foreach(cut IN ITEMS in_header:64 after_header:1024)
    string(REPLACE ":" ";" cut ${cut})
    list(GET cut 0 where)
    list(GET cut 1 bytes)
    set(copy ${damaged_dir}/cut_${where}/resources/board.jpg)
    add_custom_command(OUTPUT ${copy}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${damaged_dir}/cut_${where}/resources
        COMMAND dd if=${resource_dir}/board.jpg of=${copy} bs=${bytes} count=1 status=none
        DEPENDS ${resource_dir}/board.jpg VERBATIM)
    qt_add_resources(tst_startup_faults "board_cut_${where}" PREFIX "/"
        BASE ${damaged_dir}/cut_${where} FILES ${copy})
endforeach()
configure_file(${resource_dir}/icon.png ${damaged_dir}/not_a_jpeg/resources/board.jpg COPYONLY)
qt_add_resources(tst_startup_faults "board_not_a_jpeg" PREFIX "/"
    BASE ${damaged_dir}/not_a_jpeg FILES ${damaged_dir}/not_a_jpeg/resources/board.jpg)
