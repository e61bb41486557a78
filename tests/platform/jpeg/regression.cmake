# SPDX-FileCopyrightText: 2026 The Chromakod developers
# SPDX-License-Identifier: GPL-3.0-or-later

# What fuzzing the decoder (tests/fuzz) turned up, kept as ordinary tests: the inputs it found in
# jpeg-cases/, and the codings they stand for, made afresh by libjpeg's encoder.
find_package(JPEG REQUIRED)
add_executable(test_jpeg_regression ${CMAKE_CURRENT_LIST_DIR}/JpegRegressionTest.cpp)
target_link_libraries(test_jpeg_regression PRIVATE chromakod_jpeg JPEG::JPEG GTest::gtest_main)
target_compile_definitions(test_jpeg_regression PRIVATE
    CHROMAKOD_JPEG_CASES="${CMAKE_CURRENT_LIST_DIR}/jpeg-cases")
chromakod_discover_tests(test_jpeg_regression)
