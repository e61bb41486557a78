# SPDX-FileCopyrightText: 2026 The Chromakod developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The Windows program: no console window, and the icon and version resources Explorer reads.
enable_language(RC)
set_target_properties(chromakod PROPERTIES WIN32_EXECUTABLE ON)

# The icon file is put together from the committed pictures at every size Windows shows an icon
# at (16 to 32 pixels for lists and title bars at 100 to 200 %, 40 to 64 for larger views, 256 for
# tiles): the sizes that are drawn as they are, the others made from the nearest larger picture.
find_program(CHROMAKOD_CONVERT convert DOC "ImageMagick's convert (Debian package imagemagick)")
if(NOT CHROMAKOD_CONVERT)
    message(FATAL_ERROR "ImageMagick's convert is needed for the program's icon: install the "
        "Debian package imagemagick")
endif()
set(icon_dir ${PROJECT_SOURCE_DIR}/resources)
set(icon_sizes 16 20 24 32 40 48 64 256)
set(icon_sources icon.png icon.png icon.png icon.png icon-48.png icon-48.png icon-64.png icon-256.png)
set(icon_arguments)
set(icon_pictures)
foreach(size source IN ZIP_LISTS icon_sizes icon_sources)
    list(APPEND icon_arguments ( ${icon_dir}/${source} -resize ${size}x${size} ))
    list(APPEND icon_pictures ${icon_dir}/${source})
endforeach()
list(REMOVE_DUPLICATES icon_pictures)
# The installer shows the same icon.
set(CHROMAKOD_ICO ${CMAKE_CURRENT_BINARY_DIR}/chromakod.ico)
set(CHROMAKOD_ICO ${CHROMAKOD_ICO} PARENT_SCOPE)
set(CHROMAKOD_ICON_SIZES ${icon_sizes} PARENT_SCOPE)
add_custom_command(OUTPUT ${CHROMAKOD_ICO}
    COMMAND ${CHROMAKOD_CONVERT} ${icon_arguments} ${CHROMAKOD_ICO}
    DEPENDS ${icon_pictures}
    COMMENT "Making the program's icon" VERBATIM)

set(CHROMAKOD_TITLE "Хромакод")
set(CHROMAKOD_VENDOR "The Chromakod developers")
set(CHROMAKOD_MANIFEST ${CMAKE_CURRENT_BINARY_DIR}/chromakod.manifest)
configure_file(chromakod.manifest.in ${CHROMAKOD_MANIFEST} @ONLY)
configure_file(chromakod.rc.in ${CMAKE_CURRENT_BINARY_DIR}/chromakod.rc @ONLY)
target_sources(chromakod PRIVATE ${CMAKE_CURRENT_BINARY_DIR}/chromakod.rc)
set_source_files_properties(${CMAKE_CURRENT_BINARY_DIR}/chromakod.rc PROPERTIES
    OBJECT_DEPENDS "${CHROMAKOD_ICO};${CHROMAKOD_MANIFEST}")
