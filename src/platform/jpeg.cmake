# SPDX-FileCopyrightText: 2026 The Chromakod developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The JPEG decoder, kept apart from the Qt code so it can be tested and fuzzed on its own.
find_package(JPEG REQUIRED)

add_library(chromakod_jpeg STATIC
    ${CMAKE_CURRENT_LIST_DIR}/JpegDecoder.cpp
    ${CMAKE_CURRENT_LIST_DIR}/JpegDecoder.h)
target_include_directories(chromakod_jpeg PUBLIC ${CMAKE_CURRENT_LIST_DIR})
target_link_libraries(chromakod_jpeg PRIVATE JPEG::JPEG)
