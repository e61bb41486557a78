# SPDX-FileCopyrightText: 2026 The Chromakod developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Read by cpack before each package. CPack's source package would pack the source folder as it
# lies, build folders and the unpacked Windows kit included; the release's source is made from
# a commit by tools/release.sh instead.
if(CPACK_INSTALLED_DIRECTORIES)
    message(FATAL_ERROR "The source tarball is made by tools/release.sh, from a commit alone")
endif()
