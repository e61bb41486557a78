# SPDX-FileCopyrightText: 2026 The Chromakod developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Run by cpack once the files are staged: the program signed, when a certificate is given
# (cpack-project.cmake); the installer and its uninstaller are signed by makensis.
if(NOT CPACK_CHROMAKOD_SIGNING_CERTIFICATE)
    return()
endif()
file(GLOB_RECURSE programs "${CPACK_TEMPORARY_DIRECTORY}/chromakod.exe")
if(NOT programs)
    message(FATAL_ERROR "No chromakod.exe staged in ${CPACK_TEMPORARY_DIRECTORY} to sign")
endif()
foreach(program IN LISTS programs)
    execute_process(COMMAND ${CPACK_CHROMAKOD_SIGN} -DFILE=${program} -P ${CPACK_CHROMAKOD_SIGN_SCRIPT}
        RESULT_VARIABLE failed)
    if(failed)
        message(FATAL_ERROR "Could not sign ${program}")
    endif()
endforeach()
