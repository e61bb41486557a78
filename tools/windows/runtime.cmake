# SPDX-FileCopyrightText: 2026 The Chromakod developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The DLLs a Windows build of the game needs beside it: Qt's, libjpeg-turbo's from the kit, and
# mingw-w64's C++ runtime. The tests put their folders on wine's path; the packages carry them.
get_target_property(qt_core_dll Qt6::Core IMPORTED_LOCATION_RELEASE)
get_filename_component(CHROMAKOD_QT_BIN_DIR ${qt_core_dll} DIRECTORY)

set(CHROMAKOD_RUNTIME_DLLS)
foreach(module Core Gui Widgets)
    get_target_property(dll Qt6::${module} IMPORTED_LOCATION_RELEASE)
    list(APPEND CHROMAKOD_RUNTIME_DLLS ${dll})
endforeach()
# The plugins, each in the folder Qt looks for it in beside the program: the Windows platform, and
# the styles that hold Windows' own look.
get_filename_component(CHROMAKOD_QT_PLUGIN_DIR ${CHROMAKOD_QT_BIN_DIR}/../plugins ABSOLUTE)
set(CHROMAKOD_QT_PLUGINS platforms/qwindows.dll styles/qmodernwindowsstyle.dll)
foreach(plugin IN LISTS CHROMAKOD_QT_PLUGINS)
    if(NOT EXISTS ${CHROMAKOD_QT_PLUGIN_DIR}/${plugin})
        message(FATAL_ERROR "The Windows kit has no ${plugin}: it needs Qt 6.7 or later")
    endif()
endforeach()
find_file(CHROMAKOD_JPEG_DLL libjpeg-62.dll PATHS ${CHROMAKOD_QT_BIN_DIR}
    NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH REQUIRED)
list(APPEND CHROMAKOD_RUNTIME_DLLS ${CHROMAKOD_JPEG_DLL})

# The compiler knows where its own runtime lies; the stack protector's is a DLL of its own.
set(CHROMAKOD_RUNTIME_DLL_DIRS ${CHROMAKOD_QT_BIN_DIR})
set(compiler_dlls libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll)
if(CHROMAKOD_HARDENING)
    list(APPEND compiler_dlls libssp-0.dll)
endif()
foreach(name IN LISTS compiler_dlls)
    execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${name}
        OUTPUT_VARIABLE dll OUTPUT_STRIP_TRAILING_WHITESPACE)
    get_filename_component(dll ${dll} REALPATH)
    if(NOT EXISTS ${dll})
        message(FATAL_ERROR "${name} not found beside ${CMAKE_CXX_COMPILER}")
    endif()
    list(APPEND CHROMAKOD_RUNTIME_DLLS ${dll})
    get_filename_component(dir ${dll} DIRECTORY)
    list(APPEND CHROMAKOD_RUNTIME_DLL_DIRS ${dir})
endforeach()
list(REMOVE_DUPLICATES CHROMAKOD_RUNTIME_DLL_DIRS)
