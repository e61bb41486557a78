# SPDX-FileCopyrightText: 2026 The Chromakod developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The program on real desktops that the tests start and stop themselves: Xvfb with openbox
# (X11), weston's headless backend (Wayland), and mutter (GNOME) and KWin (KDE) nested on Xvfb
# as Wayland sessions with Xwayland. One test per desktop walks every kind of
# window through maximise requests, clicks on the main window and repeated openings.
find_program(XVFB Xvfb)
find_program(OPENBOX openbox)
find_program(WESTON weston)
find_program(XDOTOOL xdotool)
find_program(XPROP xprop)
find_program(MUTTER mutter)
find_program(KWIN_WAYLAND kwin_wayland)
find_program(KWIN_X11 kwin_x11)
find_program(XWAYLAND Xwayland)
find_program(DBUS_DAEMON dbus-daemon)
find_program(IMPORT import)
# Qt's Wayland plugin: libqwayland-generic.so up to Qt 6.10, libqwayland.so from 6.11.
find_file(WAYLAND_PLUGIN NAMES libqwayland.so libqwayland-generic.so
    PATHS ${QT6_INSTALL_PREFIX}/${QT6_INSTALL_PLUGINS}/platforms NO_DEFAULT_PATH)

add_executable(tst_desktop ${CMAKE_CURRENT_LIST_DIR}/desktop/tst_desktop.cpp)
# The pictures the windows hand the compositor are read from Qt's backing store.
target_link_libraries(tst_desktop PRIVATE chromakod_game_driver Qt6::GuiPrivate)
set(run_on_desktop ${CMAKE_CURRENT_LIST_DIR}/desktop/run-on-desktop.sh)

# A run of tst_desktop (all of it, or the test functions named) on a desktop run-on-desktop.sh
# starts.
function(add_desktop_test name desktop)
    add_test(NAME ${name} COMMAND ${run_on_desktop} ${desktop} $<TARGET_FILE:tst_desktop> ${ARGN})
    set_tests_properties(${name} PROPERTIES LABELS "gui;desktop"
        ENVIRONMENT_MODIFICATION CHROMAKOD_QT_VERSION=set:${Qt6_VERSION})
endfunction()

if(XVFB AND OPENBOX AND XDOTOOL AND XPROP)
    add_desktop_test(tst_desktop_openbox openbox)
    # Scaled to 2x, the main window is taller than the 1280 x 1024 screen; it and the dialogs
    # are placed again there.
    add_desktop_test(tst_desktop_openbox_dense openbox mainWindow dialogs)
    set_tests_properties(tst_desktop_openbox_dense PROPERTIES ENVIRONMENT QT_SCALE_FACTOR=2)
else()
    message(WARNING "Xvfb, openbox, xdotool or xprop missing: no test on an X11 desktop")
endif()
# Under LeakSanitizer the Wayland run would fail on leaks that are not the program's: Qt's
# Wayland plugin never releases the compositor globals it binds (wl_subcompositor,
# zxdg_output_manager_v1, ...) and Mesa's EGL loader keeps its driver's state to the end. The
# sanitizer build runs the X11 desktop test and the offscreen window tests instead.
if(CMAKE_CXX_FLAGS MATCHES "sanitize=address")
    message(STATUS "tst_desktop_weston left out of the sanitizer build (leaks in Qt's Wayland plugin)")
elseif(WESTON AND WAYLAND_PLUGIN)
    add_desktop_test(tst_desktop_weston weston)
else()
    message(WARNING "weston or Qt's Wayland plugin missing: no test on a Wayland desktop")
endif()

# mutter and KWin run nested on Xvfb: input goes in through xdotool there, and the programs'
# windows are found on its screen. Under LeakSanitizer they would fail as weston does.
set(nested_tools XVFB XDOTOOL XPROP XWAYLAND DBUS_DAEMON IMPORT)
set(nested_tools_found TRUE)
foreach(tool IN LISTS nested_tools)
    if(NOT ${tool})
        set(nested_tools_found FALSE)
    endif()
endforeach()
if(CMAKE_CXX_FLAGS MATCHES "sanitize=address")
    message(STATUS "mutter and KWin desktop tests left out of the sanitizer build (leaks in Qt's Wayland plugin)")
elseif(NOT nested_tools_found OR NOT WAYLAND_PLUGIN)
    message(WARNING "Xvfb, xdotool, xprop, Xwayland, dbus-daemon, ImageMagick's import or "
                    "Qt's Wayland plugin missing: no test on mutter or KWin")
else()
    if(MUTTER)
        # A GNOME Wayland session, where the program picks X11 through Xwayland itself; then
        # the same desktop with X11 asked for, on a 1920 x 1080 screen (the main window and the
        # dialogs: the boxes met the same desktop in the first run); and a user's choice of
        # native Wayland there, which wins.
        add_desktop_test(tst_desktop_mutter_wayland mutter-wayland)
        add_desktop_test(tst_desktop_mutter_xwayland mutter-xwayland windowSystem mainWindow dialogs)
        add_desktop_test(tst_desktop_mutter_user_platform mutter-wayland windowSystem)
        set_tests_properties(tst_desktop_mutter_user_platform PROPERTIES
            ENVIRONMENT CHROMAKOD_USER_PLATFORM=wayland)
        # GNOME's own button layout, where every window shows close alone.
        add_desktop_test(tst_desktop_mutter_gnome_layout mutter-wayland windowSystem mainWindow
            dialogs)
        set_tests_properties(tst_desktop_mutter_gnome_layout PROPERTIES
            ENVIRONMENT CHROMAKOD_BUTTON_LAYOUT=appmenu:close)
        # Where mutter holds the boxes natively (xdg_wm_dialog_v1, mutter 47 on) and Qt marks
        # them (6.8 on), the program draws natively, at the screen's fractional scale: the main
        # window at 125 %, 150 % and 175 % against the same at 100 %.
        execute_process(COMMAND ${MUTTER} --version OUTPUT_VARIABLE mutter_version
            ERROR_QUIET)
        string(REGEX MATCH "[0-9]+\\.[0-9]+" mutter_version "${mutter_version}")
        if(mutter_version VERSION_GREATER_EQUAL 47 AND Qt6_VERSION VERSION_GREATER_EQUAL 6.8)
            foreach(scale 1 1.25 1.5 1.75)
                string(REPLACE "." "_" scale_name ${scale})
                add_desktop_test(tst_desktop_mutter_scale_${scale_name} mutter-wayland
                    windowSystem drawnAtScreenScale coversAllPixelsAtScreenScale)
                set_tests_properties(tst_desktop_mutter_scale_${scale_name} PROPERTIES
                    ENVIRONMENT CHROMAKOD_SCALE=${scale})
            endforeach()
        endif()
    else()
        message(WARNING "mutter missing: no test on GNOME's compositor")
    endif()
    if(KWIN_WAYLAND)
        add_desktop_test(tst_desktop_kwin_wayland kwin-wayland)
        # The same desktop at 150 %, the scale set as Plasma's display settings set it: the
        # title bars as drawn, and where Qt draws at fractional scales (from 6.5 on; 6.4 draws
        # at 200 % and KWin scales the picture down) the main window at the screen's scale.
        set(kwin_scaled_checks windowSystem drawnTitleBars)
        if(Qt6_VERSION VERSION_GREATER_EQUAL 6.5)
            list(APPEND kwin_scaled_checks drawnAtScreenScale)
        endif()
        add_desktop_test(tst_desktop_kwin_scale_1_5 kwin-wayland ${kwin_scaled_checks})
        set_tests_properties(tst_desktop_kwin_scale_1_5 PROPERTIES ENVIRONMENT CHROMAKOD_SCALE=1.5)
    else()
        message(WARNING "kwin_wayland missing: no test on KDE's Wayland compositor")
    endif()
endif()
# KWin's X11 window manager on a bare Xvfb display, and KWin's Wayland session with the program
# told to use X11 (Xwayland). The sanitizer build runs the first: the second runs the same X11
# code of the program, under the same window manager's rules.
if(XVFB AND KWIN_X11 AND DBUS_DAEMON AND XDOTOOL AND XPROP AND IMPORT)
    add_desktop_test(tst_desktop_kwin_x11 kwin-x11)
else()
    message(WARNING "Xvfb, kwin_x11, dbus, xdotool, xprop or ImageMagick's import missing: "
                    "no test under kwin_x11")
endif()
if(CMAKE_CXX_FLAGS MATCHES "sanitize=address")
    message(STATUS "tst_desktop_kwin_xwayland left out of the sanitizer build (tst_desktop_kwin_x11 runs)")
elseif(nested_tools_found AND KWIN_WAYLAND)
    add_desktop_test(tst_desktop_kwin_xwayland kwin-xwayland)
else()
    message(WARNING "a tool of the nested desktops or kwin_wayland missing: no test under "
                    "KWin's Xwayland")
endif()
