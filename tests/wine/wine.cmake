# SPDX-FileCopyrightText: 2026 The Chromakod developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The Windows build's tests run under wine, in a session (an Xvfb display and a wine prefix)
# that the test run starts first and ends last: see session.sh.
set(CHROMAKOD_WINE_SESSION ${CMAKE_BINARY_DIR}/wine-session)
set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_CURRENT_LIST_DIR}/run.sh ${CHROMAKOD_WINE_SESSION})

function(chromakod_wine_test name)
    set_tests_properties(${name} PROPERTIES LABELS wine FIXTURES_REQUIRED wine_session)
endfunction()

# GoogleTest is built here from Debian's sources (package googletest) with the mingw-w64
# compiler, since Debian ships it built only for Linux.
set(CHROMAKOD_GOOGLETEST_SOURCE /usr/src/googletest CACHE PATH
    "GoogleTest sources to build for Windows (Debian package googletest)")
if(NOT EXISTS ${CHROMAKOD_GOOGLETEST_SOURCE}/CMakeLists.txt)
    message(FATAL_ERROR "No GoogleTest sources in ${CHROMAKOD_GOOGLETEST_SOURCE}: install the "
        "Debian package googletest")
endif()
set(BUILD_GMOCK OFF CACHE BOOL "")
set(INSTALL_GTEST OFF CACHE BOOL "")
add_subdirectory(${CHROMAKOD_GOOGLETEST_SOURCE} ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
