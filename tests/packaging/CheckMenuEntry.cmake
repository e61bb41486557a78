# SPDX-FileCopyrightText: 2026 The Chromakod developers
# SPDX-License-Identifier: GPL-3.0-or-later

# What the menu entry names must be there: the program it starts, by its full path under the
# install prefix, and its icon at every size the hicolor theme offers, each picture exactly as
# large as its folder says.
# Variables: STAGE (the DESTDIR of the install), PREFIX, ENTRY (the .desktop file's name),
# ICON_SIZES (comma-separated).
set(ROOT ${STAGE}${PREFIX})
set(ENTRY ${ROOT}/share/applications/${ENTRY})
file(STRINGS ${ENTRY} exec_line REGEX "^Exec=")
file(STRINGS ${ENTRY} icon_line REGEX "^Icon=")
string(REGEX REPLACE "^Exec=([^ ]+).*" "\\1" program "${exec_line}")
string(REGEX REPLACE "^Icon=" "" icon "${icon_line}")

set(problems)
if(NOT program MATCHES "^${PREFIX}/")
    list(APPEND problems "Exec=${program}: not under the install prefix ${PREFIX}")
elseif(NOT EXISTS ${STAGE}${program} OR IS_DIRECTORY ${STAGE}${program})
    list(APPEND problems "Exec=${program}: no ${STAGE}${program}")
endif()

# A PNG's width and height are the two big-endian words after its signature and IHDR header.
set(png_size_offset 16)
set(png_size_bytes 8)
string(REPLACE , ";" icon_sizes ${ICON_SIZES})
foreach(size IN LISTS icon_sizes)
    set(picture ${ROOT}/share/icons/hicolor/${size}x${size}/apps/${icon}.png)
    if(NOT EXISTS ${picture})
        list(APPEND problems "Icon=${icon}: no ${picture}")
        continue()
    endif()
    file(READ ${picture} words OFFSET ${png_size_offset} LIMIT ${png_size_bytes} HEX)
    string(SUBSTRING ${words} 0 8 width)
    string(SUBSTRING ${words} 8 8 height)
    math(EXPR width "0x${width}")
    math(EXPR height "0x${height}")
    if(NOT width EQUAL size OR NOT height EQUAL size)
        list(APPEND problems "${picture} is ${width} x ${height}")
    endif()
endforeach()
if(NOT EXISTS ${ROOT}/share/icons/hicolor/scalable/apps/${icon}.svg)
    list(APPEND problems "Icon=${icon}: no scalable picture")
endif()

if(problems)
    list(JOIN problems "\n" problems)
    message(FATAL_ERROR "${problems}")
endif()
