# SPDX-FileCopyrightText: 2026 The Chromakod developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The package's Depends field names exactly the expected packages (versions aside), under the
# names of the release installed here: a library that Debian 13 rebuilt for 64-bit time
# carries a t64 suffix there, and the package pinning Qt's private interface is the ABI package
# that Qt's core library provides.
# Variables: DPKG_DEB, OUTPUT (where BuildDeb.cmake left the package), EXPECTED (comma-separated,
# Debian 12's names), QT_ABI_PROVIDER (Qt's core library, by its Debian 12 name).
function(installed_name stem out)
    foreach(name ${stem}t64 ${stem})
        execute_process(
            COMMAND dpkg-query -W -f=\${db:Status-Status} ${name}
            OUTPUT_VARIABLE status ERROR_QUIET)
        if(status STREQUAL "installed")
            set(${out} ${name} PARENT_SCOPE)
            return()
        endif()
    endforeach()
    message(FATAL_ERROR "neither ${stem} nor ${stem}t64 is installed")
endfunction()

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

set(expected)
string(REPLACE , ";" stems ${EXPECTED})
foreach(stem ${stems})
    # fonts-wine is no library and keeps its name.
    if(stem MATCHES "^lib")
        installed_name(${stem} stem)
    endif()
    list(APPEND expected ${stem})
endforeach()
installed_name(${QT_ABI_PROVIDER} qt_core)
execute_process(
    COMMAND dpkg-query -W -f=\${Provides} ${qt_core}
    OUTPUT_VARIABLE provides)
string(REGEX MATCH "qt6-base[a-z-]*-abi" qt_abi "${provides}")
if(NOT qt_abi)
    message(FATAL_ERROR "${qt_core} provides no Qt ABI package: ${provides}")
endif()
list(APPEND expected ${qt_abi})
list(SORT expected)
if(NOT names STREQUAL expected)
    message(FATAL_ERROR "Depends lists ${names}\nexpected ${expected}")
endif()
