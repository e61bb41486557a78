# SPDX-FileCopyrightText: 2026 The Chromakod developers
# SPDX-License-Identifier: GPL-3.0-or-later

chromakod_add_gui_test(tst_window ${CMAKE_CURRENT_LIST_DIR}/tst_window.cpp)
target_compile_definitions(tst_window PRIVATE SCREENSHOT_DIR="${CMAKE_BINARY_DIR}/screenshots")

# 1600 x 1040 at 200 % leaves 800 x 520 for a window taller than that: it is shown at 175 %.
if(NOT WIN32)
    add_test(NAME tst_window_small_screen COMMAND tst_window windowFitsItsScreen
        windowHasAFixedSizeAndTitle componentGeometry startStateShowsOnlyTheSecretRows)
    set_tests_properties(tst_window_small_screen PROPERTIES LABELS "gui;headless"
        ENVIRONMENT
        "QT_QPA_PLATFORM=offscreen:configfile=${CMAKE_CURRENT_LIST_DIR}/small-screen.json;CHROMAKOD_EXPECTED_PIXEL_RATIO=1.75")
endif()

# With Wine's own Tahoma in a folder fontconfig reads, as a fonts-wine that links its fonts
# into /usr/share/fonts does, the labels keep the embedded copy's heights.
if(NOT WIN32)
    set(system_tahoma_config ${CMAKE_CURRENT_BINARY_DIR}/system-tahoma)
    file(WRITE ${system_tahoma_config}/fontconfig/fonts.conf
        "<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM \"urn:fontconfig:fonts.dtd\">\n"
        "<fontconfig>\n  <dir>${TAHOMA_DIR}</dir>\n"
        "  <cachedir>${system_tahoma_config}/cache</cachedir>\n</fontconfig>\n")
    add_test(NAME tst_window_beside_system_tahoma COMMAND tst_window componentGeometry
        headerAndQuestionLabelsUseTheirFonts)
    set_tests_properties(tst_window_beside_system_tahoma PROPERTIES LABELS "gui;headless"
        ENVIRONMENT
        "QT_QPA_PLATFORM=offscreen;XDG_CONFIG_HOME=${system_tahoma_config};CHROMAKOD_SYSTEM_TAHOMA=1")
endif()
