# SPDX-FileCopyrightText: 2026 The Chromakod developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Read by cpack for each package it makes. The sources' time, for what cpack and the tools it
# runs write (archive entries, strip's Windows headers), unless the environment names one.
if(NOT DEFINED ENV{SOURCE_DATE_EPOCH})
    set(ENV{SOURCE_DATE_EPOCH} ${CPACK_CHROMAKOD_SOURCE_DATE_EPOCH})
endif()

# The Windows packages are signed when a certificate is given, in the environment
# (CHROMAKOD_SIGNING_CERTIFICATE, _KEY, _PASSWORD_FILE) or when configuring (the cache
# variables of the same names): the program by a script cpack runs once it has staged the
# files, the installer and its uninstaller by makensis once it has written each.
if(CPACK_CHROMAKOD_SIGN_SCRIPT)
    foreach(setting CERTIFICATE KEY PASSWORD_FILE)
        if(DEFINED ENV{CHROMAKOD_SIGNING_${setting}})
            set(CPACK_CHROMAKOD_SIGNING_${setting} "$ENV{CHROMAKOD_SIGNING_${setting}}")
        endif()
    endforeach()
    set(CPACK_CHROMAKOD_NSIS_SIGNING "")
    if(CPACK_CHROMAKOD_SIGNING_CERTIFICATE)
        if(NOT CPACK_CHROMAKOD_OSSLSIGNCODE)
            message(FATAL_ERROR "A signing certificate is given but osslsigncode was not found: "
                "install the Debian package osslsigncode")
        endif()
        set(CPACK_CHROMAKOD_SIGN ${CPACK_CHROMAKOD_CMAKE}
            -DOSSLSIGNCODE=${CPACK_CHROMAKOD_OSSLSIGNCODE}
            -DCERTIFICATE=${CPACK_CHROMAKOD_SIGNING_CERTIFICATE}
            -DKEY=${CPACK_CHROMAKOD_SIGNING_KEY}
            -DPASSWORD_FILE=${CPACK_CHROMAKOD_SIGNING_PASSWORD_FILE}
            -DEPOCH=$ENV{SOURCE_DATE_EPOCH})
        set(command)
        foreach(argument IN LISTS CPACK_CHROMAKOD_SIGN)
            string(APPEND command "\"${argument}\" ")
        endforeach()
        string(APPEND command "-DFILE=\"%1\" -P \"${CPACK_CHROMAKOD_SIGN_SCRIPT}\"")
        set(CPACK_CHROMAKOD_NSIS_SIGNING "!finalize '${command}' = 0\n!uninstfinalize '${command}' = 0")
    endif()
endif()

# Read by cpack before each package. CPack's source package would pack the source folder as it
# lies, build folders and the unpacked Windows kit included; the release's source is made from
# a commit by tools/release.sh instead.
if(CPACK_INSTALLED_DIRECTORIES)
    message(FATAL_ERROR "The source tarball is made by tools/release.sh, from a commit alone")
endif()
