# SPDX-FileCopyrightText: 2026 The Chromakod developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Cross-compiles the game for 64-bit Windows with the Qt 6.8 kit for mingw-w64. The kit is an
# archive; it is unpacked into the build tree on first use, since the folder that holds the
# archive may be read-only, and the kit's own Qt toolchain file takes over from there.
#
# CHROMAKOD_WINSDK_ARCHIVE (environment): the kit's archive; by default the one in
#     ../shared/winsdk/ beside the source tree.
# CHROMAKOD_WINSDK_DIR (environment): the unpacked kit (the archive's winsdk/ folder); by default
#     winsdk/ in the build tree.
# CMake reads a toolchain file again for each compiler check, in a scratch build folder; the
# folder chosen on the first read travels to those reads through the environment.

if(NOT DEFINED ENV{CHROMAKOD_WINSDK_ARCHIVE} OR "$ENV{CHROMAKOD_WINSDK_ARCHIVE}" STREQUAL "")
    get_filename_component(default_archive
        "${CMAKE_CURRENT_LIST_DIR}/../../../shared/winsdk/qt6.8.2-mingw64-sdk.tar.xz" ABSOLUTE)
    set(ENV{CHROMAKOD_WINSDK_ARCHIVE} "${default_archive}")
endif()
if(NOT DEFINED ENV{CHROMAKOD_WINSDK_DIR} OR "$ENV{CHROMAKOD_WINSDK_DIR}" STREQUAL "")
    set(ENV{CHROMAKOD_WINSDK_DIR} "${CMAKE_BINARY_DIR}/winsdk")
endif()

set(chromakod_winsdk_dir "$ENV{CHROMAKOD_WINSDK_DIR}")
set(chromakod_qt_toolchain "${chromakod_winsdk_dir}/qt-win/lib/cmake/Qt6/qt.toolchain.cmake")
if(NOT EXISTS "${chromakod_qt_toolchain}")
    set(archive "$ENV{CHROMAKOD_WINSDK_ARCHIVE}")
    if(NOT EXISTS "${archive}")
        message(FATAL_ERROR "The Windows kit ${archive} is missing: set CHROMAKOD_WINSDK_ARCHIVE "
            "to the path of qt6.8.2-mingw64-sdk.tar.xz")
    endif()
    message(STATUS "Unpacking ${archive} into ${chromakod_winsdk_dir}")
    # Unpacked beside its final place and then moved, so an interrupted run leaves no half kit.
    set(partial "${chromakod_winsdk_dir}.partial")
    file(REMOVE_RECURSE "${partial}")
    file(ARCHIVE_EXTRACT INPUT "${archive}" DESTINATION "${partial}")
    file(REMOVE_RECURSE "${chromakod_winsdk_dir}")
    file(RENAME "${partial}/winsdk" "${chromakod_winsdk_dir}")
    file(REMOVE_RECURSE "${partial}")
endif()

include("${chromakod_qt_toolchain}")
