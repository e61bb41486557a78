# SPDX-FileCopyrightText: 2026 The Chromakod developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The JPEG decoder on its own: the committed pictures and damaged data.
add_executable(test_jpeg ${CMAKE_CURRENT_LIST_DIR}/JpegDecoderTest.cpp)
target_link_libraries(test_jpeg PRIVATE chromakod_jpeg GTest::gtest_main)
target_compile_definitions(test_jpeg PRIVATE
    CHROMAKOD_RESOURCE_DIR="${CMAKE_SOURCE_DIR}/resources")
chromakod_discover_tests(test_jpeg)
