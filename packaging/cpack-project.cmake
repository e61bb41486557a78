# SPDX-FileCopyrightText: 2026 The Chromakod developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Read by cpack for each package it makes. The sources' time, for what cpack and the tools it
# runs write (archive entries, strip's Windows headers), unless the environment names one.
if(NOT DEFINED ENV{SOURCE_DATE_EPOCH})
    set(ENV{SOURCE_DATE_EPOCH} ${CPACK_CHROMAKOD_SOURCE_DATE_EPOCH})
endif()
