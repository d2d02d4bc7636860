set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)

# Line tables stay in every build: crash reports and sanitizer reports both need them.
if(TAMREL_SANITIZE)
    set(CMAKE_CXX_FLAGS_RELEASE "-Og -g1 -fno-omit-frame-pointer -D_GLIBCXX_ASSERTIONS")
    add_compile_options(-fsanitize=${TAMREL_SANITIZE} -fno-sanitize-recover=all)
    add_link_options(-fsanitize=${TAMREL_SANITIZE})
else()
    set(CMAKE_CXX_FLAGS_RELEASE "-O2 -g1 -DNDEBUG")
endif()

# Every library is instrumented for coverage; only the fuzz targets link the fuzzer's own main.
if(TAMREL_FUZZ)
    if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
        message(FATAL_ERROR "TAMREL_FUZZ needs clang: configure with the preset \"fuzz\"")
    endif()
    # clang 14 cannot emit the function sanitizer's check before a coroutine, which routines are.
    add_compile_options(-fsanitize=fuzzer-no-link -fno-sanitize=function)
endif()

add_compile_options(-Wall -Wextra -Wnon-virtual-dtor -Woverloaded-virtual -Werror -Wno-missing-field-initializers)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    # g++ 12 reports these inside the standard library's own strings, vectors and optionals.
    add_compile_options(-Wno-restrict -Wno-maybe-uninitialized -Wno-array-bounds -Wno-stringop-overflow)
endif()

find_program(MOLD mold)
if(MOLD)
    # Separate segments, because mold 1.10 may put an empty thread-local section in the page before the writable
    # segment, and the loader then fails to protect that page and refuses to start the program.
    add_link_options(-fuse-ld=mold -Wl,-z,separate-loadable-segments)
endif()

# With relative paths in the key, every clone and worktree shares one cache.
find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 ${CCACHE})
endif()
