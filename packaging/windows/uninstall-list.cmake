# SPDX-FileCopyrightText: 2026 The Chromakod developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Run by cpack once the installer's files are staged: the uninstaller's list of what to remove,
# in sorted order (CMake sorts what it finds), the files first and then the folders, each folder
# before the one that holds it. The installer's script includes it.
if(NOT CPACK_GENERATOR STREQUAL "NSIS")
    return()
endif()
file(GLOB_RECURSE staged LIST_DIRECTORIES true RELATIVE "${CPACK_TEMPORARY_DIRECTORY}"
    "${CPACK_TEMPORARY_DIRECTORY}/*")
if(NOT staged)
    message(FATAL_ERROR "Nothing staged in ${CPACK_TEMPORARY_DIRECTORY}")
endif()
set(files)
set(folders)
foreach(path IN LISTS staged)
    string(REPLACE "/" "\\" windows_path "${path}")
    if(IS_DIRECTORY "${CPACK_TEMPORARY_DIRECTORY}/${path}")
        list(PREPEND folders "  RMDir \"$INSTDIR\\${windows_path}\"\n")
    else()
        list(APPEND files "  Delete \"$INSTDIR\\${windows_path}\"\n")
    endif()
endforeach()
list(JOIN files "" files)
list(JOIN folders "" folders)
file(WRITE "${CPACK_TOPLEVEL_DIRECTORY}/chromakod-uninstall-list.nsh" "${files}${folders}")
