# SPDX-FileCopyrightText: 2026 The Chromakod developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Builds the Debian package with CPack and unpacks it next to itself, so the package's files
# can be checked like an install.
# Variables: CPACK, CPACK_CONFIG, OUTPUT, DPKG_DEB.
file(REMOVE_RECURSE ${OUTPUT})
execute_process(
    COMMAND ${CPACK} -G DEB --config ${CPACK_CONFIG} -B ${OUTPUT}
    RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "cpack failed: ${result}")
endif()
file(GLOB packages ${OUTPUT}/*.deb)
list(LENGTH packages count)
if(NOT count EQUAL 1)
    message(FATAL_ERROR "expected one .deb in ${OUTPUT}, found: ${packages}")
endif()
execute_process(
    COMMAND ${DPKG_DEB} --extract ${packages} ${OUTPUT}/root
    RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "dpkg-deb --extract failed: ${result}")
endif()
