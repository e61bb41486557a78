chromakod_add_gui_test(tst_window ${CMAKE_CURRENT_LIST_DIR}/tst_window.cpp)
