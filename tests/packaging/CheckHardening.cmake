# SPDX-FileCopyrightText: 2026 The Chromakod developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Debian's hardening check on the package's program: PIE, stack protector, fortified functions,
# read-only relocations and immediate binding must all be found. The processor's branch
# protection is asked for only where the C library's start file has it: a program can have it
# only if every piece linked in does, and Debian 12's glibc was built without it.
# Variables: HARDENING_CHECK, READELF, CXX (the compiler, which knows its start file), PROGRAM.
execute_process(COMMAND ${CXX} -print-file-name=Scrt1.o
    OUTPUT_VARIABLE start_file OUTPUT_STRIP_TRAILING_WHITESPACE)
execute_process(COMMAND ${READELF} --notes ${start_file}
    OUTPUT_VARIABLE notes RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "readelf could not read ${start_file}")
endif()
set(options)
if(NOT notes MATCHES "x86 feature: IBT, SHSTK")
    set(options --nocfprotection)
    message(STATUS "${start_file} has no branch protection: not asked of the program")
endif()
execute_process(COMMAND ${HARDENING_CHECK} ${options} ${PROGRAM} RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "hardening-check finds protections missing in ${PROGRAM}")
endif()
