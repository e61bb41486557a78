# SPDX-FileCopyrightText: 2026 The Chromakod developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The Windows packages: a portable ZIP (the folder the game runs from) and an installer made
# with NSIS that installs for the current user, without administrator rights. Both hold the
# program, the DLLs it loads and the licence texts of everything in them:
#     cpack --config build-windows/CPackConfig.cmake -B build-windows/package
if(NOT TARGET chromakod)
    return()
endif()

set(CHROMAKOD_TITLE "Хромакод")
install(TARGETS chromakod RUNTIME DESTINATION .)

# The DLLs travel without their symbol tables and debugging data, which are most of their size
# and which Windows does not read.
set(stripped_dir ${CMAKE_BINARY_DIR}/stripped-dlls)
set(stripped_dlls)
macro(chromakod_strip dll stripped)
    add_custom_command(OUTPUT ${stripped}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${stripped_dir}
        COMMAND ${CMAKE_STRIP} --strip-unneeded -o ${stripped} ${dll}
        DEPENDS ${dll} VERBATIM)
    list(APPEND stripped_dlls ${stripped})
endmacro()
foreach(dll IN LISTS CHROMAKOD_RUNTIME_DLLS)
    get_filename_component(name ${dll} NAME)
    chromakod_strip(${dll} ${stripped_dir}/${name})
    install(FILES ${stripped_dir}/${name} DESTINATION .)
endforeach()
foreach(plugin IN LISTS CHROMAKOD_QT_PLUGINS)
    get_filename_component(name ${plugin} NAME)
    get_filename_component(folder ${plugin} DIRECTORY)
    chromakod_strip(${CHROMAKOD_QT_PLUGIN_DIR}/${plugin} ${stripped_dir}/${name})
    install(FILES ${stripped_dir}/${name} DESTINATION ${folder})
endforeach()
add_custom_target(chromakod_stripped_dlls ALL DEPENDS ${stripped_dlls})

# The game's licence, and those of Qt, libjpeg-turbo, the compiler's runtime and the font.
set(game_licence ${PROJECT_SOURCE_DIR}/LICENSES/GPL-3.0-or-later.txt)
if(NOT EXISTS ${game_licence})
    set(game_licence /usr/share/common-licenses/GPL-3)
endif()
get_filename_component(kit_licences ${CHROMAKOD_QT_BIN_DIR}/../../licenses ABSOLUTE)
set(licence_files
    ${game_licence} GPL-3.0.txt
    ${kit_licences}/LICENSE.LGPL3 Qt-LGPL-3.0.txt
    ${kit_licences}/LICENSE.GPL3 Qt-GPL-3.0.txt
    ${kit_licences}/libjpeg-turbo-LICENSE.md libjpeg-turbo-LICENSE.md
    ${kit_licences}/libjpeg-turbo-README.ijg libjpeg-turbo-README.ijg
    /usr/share/doc/gcc-mingw-w64-base/copyright gcc-mingw-w64-copyright.txt
    /usr/share/doc/mingw-w64-x86-64-dev/copyright mingw-w64-copyright.txt
    /usr/share/common-licenses/LGPL-2.1 LGPL-2.1.txt
    /usr/share/doc/fonts-wine/copyright fonts-wine-copyright.txt
    ${CMAKE_CURRENT_LIST_DIR}/windows/THIRD-PARTY.txt THIRD-PARTY.txt)
while(licence_files)
    list(POP_FRONT licence_files source name)
    if(NOT EXISTS ${source})
        message(FATAL_ERROR "${source} is missing: the Windows packages must carry it as ${name}")
    endif()
    install(FILES ${source} DESTINATION licenses RENAME ${name})
endwhile()
# Every licence of Qt and of what it carries inside its DLLs (FreeType, HarfBuzz, zlib, libpng,
# PCRE2, double-conversion, md4c and others), as the kit collected them.
if(NOT EXISTS ${kit_licences}/qt/LGPL-3.0-only.txt)
    message(FATAL_ERROR "The Windows kit has no licenses/qt/: the packages must carry Qt's "
        "third-party licences")
endif()
install(DIRECTORY ${kit_licences}/qt/ DESTINATION licenses/qt)

set(CPACK_GENERATOR ZIP NSIS)
set(CPACK_PACKAGE_NAME chromakod)
set(CPACK_PACKAGE_VENDOR "Chromakod developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${CHROMAKOD_TITLE}: code-breaking duel against the computer")
set(CPACK_SYSTEM_NAME windows-x64)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_INSTALL_DIRECTORY ${CHROMAKOD_TITLE})
set(CPACK_PACKAGE_INSTALL_REGISTRY_KEY chromakod)
set(CPACK_RESOURCE_FILE_LICENSE ${game_licence})
# The ZIP unpacks into one folder, from which the game runs as it is.
set(CPACK_ARCHIVE_COMPONENT_INSTALL OFF)
set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY ON)

# The installer: the Start menu entry "Хромакод" and an uninstaller, under the user's own
# programs folder.
set(CPACK_PACKAGE_EXECUTABLES chromakod ${CHROMAKOD_TITLE})
set(CPACK_NSIS_EXECUTABLES_DIRECTORY .)
set(CPACK_NSIS_PACKAGE_NAME ${CHROMAKOD_TITLE})
set(CPACK_NSIS_DISPLAY_NAME ${CHROMAKOD_TITLE})
set(CPACK_NSIS_INSTALL_ROOT "$LOCALAPPDATA\\\\Programs")
set(CPACK_NSIS_INSTALLED_ICON_NAME chromakod.exe)
set(CPACK_NSIS_MUI_ICON ${CHROMAKOD_ICO})
set(CPACK_NSIS_MUI_UNIICON ${CHROMAKOD_ICO})
set(CPACK_NSIS_ENABLE_UNINSTALL_BEFORE_INSTALL ON)
set(CPACK_NSIS_URL_INFO_ABOUT "https://github.com/chromakod/chromakod")

# CPack's installer script asks for administrator rights and installs for all users when it
# gets them. This copy of it installs for the current user only, and makes a 64-bit Unicode
# installer (the Russian names; the script is UTF-8, with a byte-order mark), which also runs
# under a wine without 32-bit support.
file(READ ${CMAKE_ROOT}/Modules/Internal/CPack/NSIS.template.in nsis_template)
set(per_user_changes
    "RequestExecutionLevel admin" "RequestExecutionLevel user"
    "SetShellVarContext all" "SetShellVarContext current"
    "StrCpy $SV_ALLUSERS \"AllUsers\"" "StrCpy $SV_ALLUSERS \"JustMe\""
    "$DOCUMENTS\\@CPACK_PACKAGE_INSTALL_DIRECTORY@"
    "@CPACK_NSIS_INSTALL_ROOT@\\@CPACK_PACKAGE_INSTALL_DIRECTORY@"
    "ReadRegStr $0 HKLM" "ReadRegStr $0 HKCU")
while(per_user_changes)
    list(POP_FRONT per_user_changes from to)
    string(FIND "${nsis_template}" "${from}" found)
    if(found EQUAL -1)
        message(FATAL_ERROR "CPack's NSIS template has no \"${from}\" to change")
    endif()
    string(REPLACE "${from}" "${to}" nsis_template "${nsis_template}")
endwhile()
string(ASCII 239 187 191 byte_order_mark)
string(REGEX REPLACE "^${byte_order_mark}" "" nsis_template "${nsis_template}")
set(nsis_template_dir ${CMAKE_BINARY_DIR}/nsis-template)
file(WRITE ${nsis_template_dir}/NSIS.template.in
    "${byte_order_mark}Target amd64-unicode\n${nsis_template}")
list(PREPEND CMAKE_MODULE_PATH ${nsis_template_dir})

include(CPack)
