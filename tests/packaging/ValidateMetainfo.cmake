# SPDX-FileCopyrightText: 2026 The Chromakod developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Validates the installed metainfo as software centres' tools do, pedantic hints included, and
# fails on any issue but those that no change of the file can answer on every AppStream release
# the game is built on. validate-tree also checks that the desktop entry it launches is there.
# Variables: APPSTREAMCLI, ROOT (the install prefix inside the DESTDIR).
set(accepted
    # The id keeps the capital of the usual io.github.owner.Name form, which AppStream permits
    # and only discourages: the menu entry, the icons and the Wayland app id all carry it.
    cid-contains-uppercase-letter
    # AppStream 0.16 (Debian 12) knows no developer block, and 1.0 calls the developer_name
    # that 0.16's software centres read deprecated: the file carries both.
    "unknown-tag developer"
    developer-name-tag-deprecated)

execute_process(
    COMMAND ${APPSTREAMCLI} validate-tree --no-color --pedantic --explain --no-net ${ROOT}
    OUTPUT_VARIABLE report ERROR_VARIABLE report RESULT_VARIABLE result)
message("${report}")
string(REGEX MATCHALL "\n *[EWIP]: [^ \n]+: [^\n]+" issues "${report}")
set(problems)
foreach(issue IN LISTS issues)
    string(REGEX REPLACE "^\n *[EWIP]: [^ ]+: " "" tag_and_hint "${issue}")
    string(REGEX REPLACE " .*" "" tag "${tag_and_hint}")
    list(FIND accepted "${tag}" tag_accepted)
    list(FIND accepted "${tag_and_hint}" issue_accepted)
    if(tag_accepted LESS 0 AND issue_accepted LESS 0)
        string(STRIP "${issue}" issue)
        list(APPEND problems "${issue}")
    endif()
endforeach()
if(NOT result EQUAL 0)
    list(APPEND problems "appstreamcli validate-tree failed: ${result}")
endif()
if(problems)
    list(JOIN problems "\n" problems)
    message(FATAL_ERROR "${problems}")
endif()
