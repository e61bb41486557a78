# SPDX-FileCopyrightText: 2026 The Chromakod developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The program on real desktops that the tests start and stop themselves: Xvfb with openbox
# (X11), and weston's headless backend (Wayland). One test per desktop walks every kind of
# window through maximise requests, clicks on the main window and repeated openings.
find_program(XVFB Xvfb)
find_program(OPENBOX openbox)
find_program(WESTON weston)
find_program(XDOTOOL xdotool)
find_program(XPROP xprop)
find_program(KWIN_X11 kwin_x11)
find_program(KWIN_WAYLAND kwin_wayland)
find_program(XWAYLAND Xwayland)
find_program(DBUS_RUN_SESSION dbus-run-session)
set(wayland_plugin ${QT6_INSTALL_PREFIX}/${QT6_INSTALL_PLUGINS}/platforms/libqwayland-generic.so)

add_executable(tst_desktop ${CMAKE_CURRENT_LIST_DIR}/desktop/tst_desktop.cpp)
target_link_libraries(tst_desktop PRIVATE chromakod_game_driver)
set(run_on_desktop ${CMAKE_CURRENT_LIST_DIR}/desktop/run-on-desktop.sh)

if(XVFB AND OPENBOX AND XDOTOOL AND XPROP)
    add_test(NAME tst_desktop_openbox COMMAND ${run_on_desktop} openbox $<TARGET_FILE:tst_desktop>)
    set_tests_properties(tst_desktop_openbox PROPERTIES LABELS "gui;desktop")
    # Scaled to 2x, the main window is taller than the 1280 x 1024 screen; it and the dialogs
    # are placed again there.
    add_test(NAME tst_desktop_openbox_dense
        COMMAND ${run_on_desktop} openbox $<TARGET_FILE:tst_desktop> mainWindow dialogs)
    set_tests_properties(tst_desktop_openbox_dense PROPERTIES LABELS "gui;desktop"
        ENVIRONMENT QT_SCALE_FACTOR=2)
else()
    message(WARNING "Xvfb, openbox, xdotool or xprop missing: no test on an X11 desktop")
endif()
# Under LeakSanitizer the Wayland run would fail on leaks that are not the program's: Qt's
# Wayland plugin never releases the compositor globals it binds (wl_subcompositor,
# zxdg_output_manager_v1, ...) and Mesa's EGL loader keeps its driver's state to the end. The
# sanitizer build runs the X11 desktop test and the offscreen window tests instead.
if(CMAKE_CXX_FLAGS MATCHES "sanitize=address")
    message(STATUS "tst_desktop_weston left out of the sanitizer build (leaks in Qt's Wayland plugin)")
elseif(WESTON AND EXISTS ${wayland_plugin})
    add_test(NAME tst_desktop_weston COMMAND ${run_on_desktop} weston $<TARGET_FILE:tst_desktop>)
    set_tests_properties(tst_desktop_weston PROPERTIES LABELS "gui;desktop")
else()
    message(WARNING "weston or Qt's Wayland plugin missing: no test on a Wayland desktop")
endif()
# KWin as an X11 window manager, and KWin's Wayland compositor with the program an X11 client of
# its Xwayland.
if(XVFB AND KWIN_X11 AND DBUS_RUN_SESSION AND XDOTOOL AND XPROP)
    add_test(NAME tst_desktop_kwin_x11 COMMAND ${run_on_desktop} kwin-x11 $<TARGET_FILE:tst_desktop>)
    set_tests_properties(tst_desktop_kwin_x11 PROPERTIES LABELS "gui;desktop")
else()
    message(WARNING "Xvfb, kwin_x11, dbus-run-session, xdotool or xprop missing: no test under kwin_x11")
endif()
if(XVFB AND KWIN_WAYLAND AND XWAYLAND AND DBUS_RUN_SESSION AND XDOTOOL AND XPROP)
    add_test(NAME tst_desktop_kwin_xwayland
        COMMAND ${run_on_desktop} kwin-xwayland $<TARGET_FILE:tst_desktop>)
    set_tests_properties(tst_desktop_kwin_xwayland PROPERTIES LABELS "gui;desktop")
else()
    message(WARNING "Xvfb, kwin_wayland, Xwayland, dbus-run-session, xdotool or xprop missing: no test under KWin's Xwayland")
endif()
