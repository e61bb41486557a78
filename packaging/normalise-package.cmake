# SPDX-FileCopyrightText: 2026 The Chromakod developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Run by cpack once a package is made: its ar members' modes or its ZIP entries' order and
# times put in a fixed form (normalise_package.py). The installer needs nothing here.
if(NOT DEFINED ENV{SOURCE_DATE_EPOCH})
    message(FATAL_ERROR "SOURCE_DATE_EPOCH is not set: cpack-project.cmake sets it")
endif()
foreach(package IN LISTS CPACK_PACKAGE_FILES)
    if(package MATCHES "\\.deb$")
        set(arguments deb ${package})
    elseif(package MATCHES "\\.zip$")
        set(arguments zip ${package} $ENV{SOURCE_DATE_EPOCH})
    else()
        continue()
    endif()
    execute_process(COMMAND ${CPACK_CHROMAKOD_PYTHON} ${CPACK_CHROMAKOD_NORMALISE} ${arguments}
        RESULT_VARIABLE failed)
    if(failed)
        message(FATAL_ERROR "Could not normalise ${package}")
    endif()
endforeach()
