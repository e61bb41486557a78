# SPDX-FileCopyrightText: 2026 The Chromakod developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The protections Debian's own builds get from dpkg-buildflags, for builds that don't go through
# it (tools/build.sh and its package, the Windows build): a stack protector, the C library's
# checked string and memory functions, and on Linux a position-independent program whose
# relocations are all resolved, and then made read-only, before it starts. They are added to the
# targets' options; the cache's flags (CMAKE_CXX_FLAGS and the like) stay the builder's.
if(NOT CHROMAKOD_HARDENING)
    return()
endif()

add_compile_options(-fstack-protector-strong)
if(WIN32)
    # mingw-w64's compiler takes the protector's runtime (libssp) from a DLL of its own, which
    # tools/windows/runtime.cmake puts beside the program.
    add_link_options(-fstack-protector-strong)
endif()

# The checked functions need optimisation (the C library warns without it, and the Debug and
# sanitizer builds have none or their own checks); level 3 also checks sizes known only at run
# time, which GCC 12 can compute. A level the flags already set, or the compiler's own, is kept.
set(all_flags "${CMAKE_CXX_FLAGS} ${CMAKE_CXX_FLAGS_RELEASE} ${CMAKE_CXX_FLAGS_RELWITHDEBINFO}")
if(NOT all_flags MATCHES "_FORTIFY_SOURCE")
    set(fortify_level 2)
    if(NOT WIN32 AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU"
            AND CMAKE_CXX_COMPILER_VERSION VERSION_GREATER_EQUAL 12)
        set(fortify_level 3)
    endif()
    set(optimised "$<CONFIG:Release,RelWithDebInfo,MinSizeRel>")
    add_compile_options("$<${optimised}:-U_FORTIFY_SOURCE>"
        "$<${optimised}:-D_FORTIFY_SOURCE=${fortify_level}>")
endif()

if(NOT WIN32)
    # Those Debian 13 adds for amd64: stack probes that keep a large frame from jumping the
    # guard page, and the processor's checks of indirect branches and returns.
    include(CheckCXXCompilerFlag)
    foreach(flag -fstack-clash-protection -fcf-protection)
        string(MAKE_C_IDENTIFIER "chromakod_has${flag}" variable)
        check_cxx_compiler_flag(${flag} ${variable})
        if(${variable})
            add_compile_options(${flag})
        endif()
    endforeach()
    include(CheckPIESupported)
    check_pie_supported(LANGUAGES CXX)
    set(CMAKE_POSITION_INDEPENDENT_CODE ON)
    add_link_options(LINKER:-z,relro LINKER:-z,now)
endif()
