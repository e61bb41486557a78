# SPDX-FileCopyrightText: 2026 The Chromakod developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The Windows program: no console window, and the icon and version resources Explorer reads.
enable_language(RC)
set_target_properties(chromakod PROPERTIES WIN32_EXECUTABLE ON)

# The icon file is put together from the committed pictures: the 32-pixel one the program
# shows, the larger ones drawn for menus and docks, and a 16-pixel copy for small icons.
find_program(CHROMAKOD_CONVERT convert DOC "ImageMagick's convert (Debian package imagemagick)")
if(NOT CHROMAKOD_CONVERT)
    message(FATAL_ERROR "ImageMagick's convert is needed for the program's icon: install the "
        "Debian package imagemagick")
endif()
set(icon_dir ${PROJECT_SOURCE_DIR}/resources)
set(icon_pictures icon.png icon-48.png icon-64.png icon-128.png icon-256.png)
list(TRANSFORM icon_pictures PREPEND ${icon_dir}/)
# The installer shows the same icon.
set(CHROMAKOD_ICO ${CMAKE_CURRENT_BINARY_DIR}/chromakod.ico)
set(CHROMAKOD_ICO ${CHROMAKOD_ICO} PARENT_SCOPE)
add_custom_command(OUTPUT ${CHROMAKOD_ICO}
    COMMAND ${CHROMAKOD_CONVERT} ( ${icon_dir}/icon.png -resize 16x16 ) ${icon_pictures}
        ${CHROMAKOD_ICO}
    DEPENDS ${icon_pictures}
    COMMENT "Making the program's icon" VERBATIM)

set(CHROMAKOD_TITLE "Хромакод")
set(CHROMAKOD_VENDOR "The Chromakod developers")
configure_file(chromakod.rc.in ${CMAKE_CURRENT_BINARY_DIR}/chromakod.rc @ONLY)
target_sources(chromakod PRIVATE ${CMAKE_CURRENT_BINARY_DIR}/chromakod.rc)
set_source_files_properties(${CMAKE_CURRENT_BINARY_DIR}/chromakod.rc PROPERTIES
    OBJECT_DEPENDS ${CHROMAKOD_ICO})
