# SPDX-FileCopyrightText: 2026 The Chromakod developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The same sources give the same packages, byte for byte, whoever builds them, wherever and
# whenever: every time the build or CPack writes into a program or a package is the sources'
# own time, SOURCE_DATE_EPOCH (https://reproducible-builds.org/specs/source-date-epoch/), and
# nothing in a package depends on the builder's umask, time zone, locale or directory order.
include_guard(GLOBAL)

# A distribution's build sets SOURCE_DATE_EPOCH (dpkg-buildpackage from debian/changelog);
# otherwise the time of the commit built, or, in a release tarball, the time its files carry.
if(DEFINED ENV{SOURCE_DATE_EPOCH})
    set(CHROMAKOD_SOURCE_DATE_EPOCH $ENV{SOURCE_DATE_EPOCH})
else()
    find_package(Git QUIET)
    if(GIT_FOUND)
        execute_process(COMMAND ${GIT_EXECUTABLE} -C ${PROJECT_SOURCE_DIR} log -1 --format=%ct
            OUTPUT_VARIABLE CHROMAKOD_SOURCE_DATE_EPOCH OUTPUT_STRIP_TRAILING_WHITESPACE
            RESULT_VARIABLE failed ERROR_QUIET)
        if(failed)
            set(CHROMAKOD_SOURCE_DATE_EPOCH)
        else()
            # A commit or a checkout configures the build again, for the new commit's time.
            execute_process(COMMAND ${GIT_EXECUTABLE} -C ${PROJECT_SOURCE_DIR} rev-parse
                    --path-format=absolute --git-path logs/HEAD
                OUTPUT_VARIABLE head_log OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
            if(EXISTS "${head_log}")
                set_property(DIRECTORY ${PROJECT_SOURCE_DIR} APPEND PROPERTY
                    CMAKE_CONFIGURE_DEPENDS ${head_log})
            endif()
        endif()
    endif()
    if(NOT CHROMAKOD_SOURCE_DATE_EPOCH)
        file(TIMESTAMP ${PROJECT_SOURCE_DIR}/CMakeLists.txt CHROMAKOD_SOURCE_DATE_EPOCH %s UTC)
    endif()
endif()
if(NOT CHROMAKOD_SOURCE_DATE_EPOCH MATCHES "^[0-9]+$")
    message(FATAL_ERROR "SOURCE_DATE_EPOCH is \"${CHROMAKOD_SOURCE_DATE_EPOCH}\", not a number "
        "of seconds")
endif()

# The build's own tools read it from the environment: rcc for the resources' file times,
# fontTools, and the mingw-w64 linker and strip for a Windows program's header time (and so its
# checksum). Every custom command and link runs with it.
set(launcher ${CMAKE_COMMAND} -E env SOURCE_DATE_EPOCH=${CHROMAKOD_SOURCE_DATE_EPOCH})
list(JOIN launcher " " launcher)
set_property(GLOBAL PROPERTY RULE_LAUNCH_CUSTOM "${launcher}")
set_property(GLOBAL PROPERTY RULE_LAUNCH_LINK "${launcher}")

# CPack reads it when it runs (its archives' entry times, strip): set there unless the
# environment gives one. Directories it makes while staging get their usual modes under any
# umask, and each package is put in a fixed order and mode once made (normalise-package.cmake).
set(CPACK_CHROMAKOD_SOURCE_DATE_EPOCH ${CHROMAKOD_SOURCE_DATE_EPOCH})
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_CURRENT_LIST_DIR}/cpack-project.cmake)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
# The Python the build runs already, for fontTools.
set(CPACK_CHROMAKOD_PYTHON ${FONTTOOLS_PYTHON})
set(CPACK_CHROMAKOD_NORMALISE ${CMAKE_CURRENT_LIST_DIR}/normalise_package.py)
list(APPEND CPACK_POST_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/normalise-package.cmake)
