# SPDX-FileCopyrightText: 2026 The Chromakod developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The package's Depends field names exactly the expected packages (versions aside).
# Variables: DPKG_DEB, OUTPUT (where BuildDeb.cmake left the package), EXPECTED (comma-separated).
file(GLOB package ${OUTPUT}/*.deb)
execute_process(
    COMMAND ${DPKG_DEB} --field ${package} Depends
    OUTPUT_VARIABLE depends OUTPUT_STRIP_TRAILING_WHITESPACE
    RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "dpkg-deb --field failed: ${result}")
endif()
message(STATUS "Depends: ${depends}")
string(REGEX REPLACE " *\\([^)]*\\)" "" names "${depends}")
string(REGEX REPLACE " *, *" ";" names "${names}")
list(SORT names)
string(REPLACE , ";" expected ${EXPECTED})
list(SORT expected)
if(NOT names STREQUAL expected)
    message(FATAL_ERROR "Depends lists ${names}\nexpected ${expected}")
endif()
