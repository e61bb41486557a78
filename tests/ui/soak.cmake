# Long random use of the main window (tst_soak). The default run plays a few thousand events;
# the `slow` one ten times more, with other random sequences.
chromakod_add_gui_test(tst_soak ${CMAKE_CURRENT_LIST_DIR}/tst_soak.cpp)
target_link_libraries(tst_soak PRIVATE chromakod_game_driver)
set_tests_properties(tst_soak PROPERTIES TIMEOUT 600)

set(soak_long_runs 3)
set(soak_long_events 30000)
foreach(run RANGE 1 ${soak_long_runs})
    add_test(NAME tst_soak_long_${run} COMMAND tst_soak)
    set_tests_properties(tst_soak_long_${run} PROPERTIES LABELS "gui;slow" TIMEOUT 3600
        ENVIRONMENT "QT_QPA_PLATFORM=offscreen;CHROMAKOD_SOAK_EVENTS=${soak_long_events};CHROMAKOD_SOAK_SEED=${run}")
endforeach()
