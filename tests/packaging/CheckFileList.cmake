# SPDX-FileCopyrightText: 2026 The Chromakod developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Compares the files under ROOT with the list in EXPECTED (one path a line, relative to the
# install prefix PREFIX): nothing missing, nothing extra, nothing outside the prefix.
# Variables: ROOT, PREFIX, EXPECTED.
file(GLOB_RECURSE found LIST_DIRECTORIES false RELATIVE ${ROOT} ${ROOT}/*)
file(STRINGS ${EXPECTED} listed)
string(REGEX REPLACE "^/" "" prefix ${PREFIX})
list(TRANSFORM listed PREPEND ${prefix}/ OUTPUT_VARIABLE expected)
set(missing ${expected})
list(REMOVE_ITEM missing ${found})
set(extra ${found})
list(REMOVE_ITEM extra ${expected})
if(missing OR extra)
    list(JOIN missing "\n  " missing)
    list(JOIN extra "\n  " extra)
    message(FATAL_ERROR "files differ from ${EXPECTED}\nmissing:\n  ${missing}\nextra:\n  ${extra}")
endif()
