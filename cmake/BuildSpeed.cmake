# A compiler cache, when installed, turns the compilation of a source already
# seen (another build folder, a fresh clone) into a copy. Precompiled Qt and
# GoogleTest headers are there to be tried: with GCC and debug information
# the header grows to some 180 MB that every source loads, and measured here
# the cold build took longer with it than without, so it is off by default.

option(ORBIVELLE_PCH "Precompile the Qt and GoogleTest headers" OFF)
option(ORBIVELLE_CCACHE "Compile through ccache when it is installed" ON)

if(ORBIVELLE_CCACHE)
    find_program(ORBIVELLE_CCACHE_PROGRAM ccache)
    # A launcher of the user's own is kept; a plain ccache (as set from the
    # environment) is replaced by one that can cache the precompiled headers.
    if(ORBIVELLE_CCACHE_PROGRAM
       AND (NOT CMAKE_CXX_COMPILER_LAUNCHER OR CMAKE_CXX_COMPILER_LAUNCHER MATCHES "(^|/)ccache$"))
        # ccache cannot see a __TIME__ or a #define inside a precompiled
        # header; these sources use neither, which these settings state.
        set(ccache_settings CCACHE_SLOPPINESS=pch_defines,time_macros)
        # Paths below the sources are hashed relative to them, so another
        # build folder or a clone elsewhere finds what this one compiled;
        # a base folder the user set is theirs to keep.
        if(NOT DEFINED ENV{CCACHE_BASEDIR})
            list(APPEND ccache_settings CCACHE_BASEDIR=${CMAKE_SOURCE_DIR} CCACHE_NOHASHDIR=true)
        endif()
        set(CMAKE_CXX_COMPILER_LAUNCHER
            ${CMAKE_COMMAND} -E env ${ccache_settings} ${ORBIVELLE_CCACHE_PROGRAM})
    endif()
endif()

# orbivelle_precompile(<target> <header>...): the headers precompiled for the
# target's sources.
function(orbivelle_precompile target)
    if(NOT ORBIVELLE_PCH)
        return()
    endif()
    target_precompile_headers(${target} PRIVATE ${ARGN})
    if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
        # Without the time stamp a cached precompiled header stays usable.
        target_compile_options(${target} PRIVATE "SHELL:-Xclang -fno-pch-timestamp")
    endif()
endfunction()

# orbivelle_reuse_precompiled(<target> <from>): the target's sources use the
# precompiled headers of <from>, built with the same options.
function(orbivelle_reuse_precompiled target from)
    if(ORBIVELLE_PCH)
        target_precompile_headers(${target} REUSE_FROM ${from})
    endif()
endfunction()
