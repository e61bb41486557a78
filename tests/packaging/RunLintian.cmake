# SPDX-FileCopyrightText: 2026 The Chromakod developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Debian's package checker on the package that BuildDeb.cmake left in OUTPUT: any error or
# warning fails, and every tag is shown with its explanation.
# Variables: LINTIAN, OUTPUT.
file(GLOB package ${OUTPUT}/*.deb)
execute_process(
    COMMAND ${LINTIAN} --fail-on error,warning --info --display-info ${package}
    RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "lintian reports errors or warnings on ${package} (status ${result})")
endif()
