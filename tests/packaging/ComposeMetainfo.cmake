# SPDX-FileCopyrightText: 2026 The Chromakod developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Composes the software-centre catalog from the install tree, as a distribution's catalog
# generator does, and checks that the game is in it: with the release the build is of and with
# the icons it names cached beside the catalog, and with no error or warning in the report.
# Variables: APPSTREAMCLI, GZIP, STAGE (the DESTDIR of the install), OUTPUT, APP_ID, VERSION.
set(origin chromakod)
file(REMOVE_RECURSE ${OUTPUT})
execute_process(
    COMMAND ${APPSTREAMCLI} compose --no-color --no-net --print-report=full --origin=${origin}
            --result-root=${OUTPUT}/result --hints-dir=${OUTPUT}/hints ${STAGE}
    OUTPUT_VARIABLE report ERROR_VARIABLE report RESULT_VARIABLE result)
message("${report}")
if(NOT result EQUAL 0)
    message(FATAL_ERROR "appstreamcli compose failed: ${result}")
endif()

set(problems)
string(REGEX MATCHALL "\n *[EW]: [^\n]+" issues "${report}")
foreach(issue IN LISTS issues)
    string(STRIP "${issue}" issue)
    list(APPEND problems "compose reports ${issue}")
endforeach()

file(GLOB_RECURSE catalogs ${OUTPUT}/result/${origin}.xml.gz)
if(NOT catalogs)
    message(FATAL_ERROR "${problems}\nno catalog under ${OUTPUT}/result")
endif()
execute_process(COMMAND ${GZIP} -dc ${catalogs} OUTPUT_VARIABLE catalog RESULT_VARIABLE result)
string(REGEX MATCH "<component[^>]*>[ \n]*<id>${APP_ID}</id>.*</component>" component "${catalog}")
if(NOT result EQUAL 0 OR NOT component)
    message(FATAL_ERROR "${problems}\nno component ${APP_ID} in the catalog:\n${catalog}")
endif()

if(NOT component MATCHES "<release [^>]*version=\"${VERSION}\"")
    list(APPEND problems "the catalog's newest release is not ${VERSION}")
endif()
get_filename_component(catalog_data ${catalogs} DIRECTORY)
get_filename_component(catalog_data ${catalog_data} DIRECTORY)
# A cached icon lies in a folder named by its size, and by its scale past 1 (64x64@2).
set(icon_size "width=\"([0-9]+)\" height=\"([0-9]+)\"( scale=\"([0-9]+)\")?")
string(REGEX MATCHALL "<icon type=\"cached\" ${icon_size}>[^<]+</icon>" icons "${component}")
if(NOT icons)
    list(APPEND problems "the component has no cached icon")
endif()
foreach(icon IN LISTS icons)
    string(REGEX MATCH "${icon_size}>([^<]+)<" picture "${icon}")
    set(picture ${CMAKE_MATCH_1}x${CMAKE_MATCH_2})
    if(CMAKE_MATCH_4)
        string(APPEND picture @${CMAKE_MATCH_4})
    endif()
    string(APPEND picture /${CMAKE_MATCH_5})
    if(NOT EXISTS ${catalog_data}/icons/${origin}/${picture})
        list(APPEND problems "${icon}: no ${catalog_data}/icons/${origin}/${picture}")
    endif()
endforeach()

if(problems)
    list(JOIN problems "\n" problems)
    message(FATAL_ERROR "${problems}")
endif()
