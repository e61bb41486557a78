# SPDX-FileCopyrightText: 2026 The Chromakod developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Run by cpack once the files are staged: the ZIP carries the portable game's readme.
if(NOT CPACK_GENERATOR STREQUAL "ZIP")
    return()
endif()
file(GLOB_RECURSE staged_readmes "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/README.txt")
if(NOT staged_readmes)
    message(FATAL_ERROR "No README.txt staged in ${CPACK_TEMPORARY_INSTALL_DIRECTORY}")
endif()
foreach(readme IN LISTS staged_readmes)
    configure_file("${CPACK_CHROMAKOD_PORTABLE_README}" "${readme}" COPYONLY)
endforeach()
