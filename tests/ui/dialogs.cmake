# SPDX-FileCopyrightText: 2026 The Chromakod developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The Rules and About dialogs, reached through the main window's help menu.
# With CHROMAKOD_SCREENSHOT_DIR set, its `screenshots` function saves both dialogs as PNGs.
chromakod_add_gui_test(tst_dialogs ${CMAKE_CURRENT_LIST_DIR}/tst_dialogs.cpp)

# The same windows at the fractional scales desktops offer.
if(NOT WIN32)
    set(scales 1.25 1.5 1.75)
    set(percents 125 150 175)
    foreach(scale percent IN ZIP_LISTS scales percents)
        add_test(NAME tst_dialogs_scale_${percent} COMMAND tst_dialogs everyWindowCoversAllItsPixels)
        set_tests_properties(tst_dialogs_scale_${percent} PROPERTIES LABELS gui
            ENVIRONMENT "QT_QPA_PLATFORM=offscreen;QT_SCALE_FACTOR=${scale}")
    endforeach()
endif()
