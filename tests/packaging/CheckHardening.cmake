# SPDX-FileCopyrightText: 2026 The Chromakod developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Debian's hardening check on the package's program: PIE, stack protector, fortified functions,
# read-only relocations and immediate binding must all be found. The processor's branch
# protections (x86's IBT and SHSTK, AArch64's BTI and PAC, which newer checkers ask for on every
# processor) are asked for only where the C library's start file has them: a program has them
# only if every piece linked in does, and Debian 12's and 13's glibc for amd64 have none.
# Variables: HARDENING_CHECK, READELF, CXX (the compiler, which knows its start file), PROGRAM.
execute_process(COMMAND ${CXX} -print-file-name=Scrt1.o
    OUTPUT_VARIABLE start_file OUTPUT_STRIP_TRAILING_WHITESPACE)
execute_process(COMMAND ${READELF} --notes ${start_file}
    OUTPUT_VARIABLE notes RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "readelf could not read ${start_file}")
endif()
execute_process(COMMAND ${HARDENING_CHECK} --help OUTPUT_VARIABLE usage ERROR_VARIABLE usage)
set(options)
foreach(check_property IN ITEMS "cfprotection:x86 feature: IBT, SHSTK"
        "branchprotection:AArch64 feature: BTI, PAC")
    string(REGEX MATCH "^[a-z]+" check ${check_property})
    string(REGEX REPLACE "^[a-z]+:" "" property ${check_property})
    if(NOT notes MATCHES "${property}" AND usage MATCHES "--no${check}")
        list(APPEND options --no${check})
        message(STATUS "${start_file} has no ${property}: not asked of the program")
    endif()
endforeach()
execute_process(COMMAND ${HARDENING_CHECK} ${options} ${PROGRAM} RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "hardening-check finds protections missing in ${PROGRAM}")
endif()
