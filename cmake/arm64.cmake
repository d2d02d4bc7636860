# Builds for the processor of phones with Debian's cross compiler, against the :arm64 packages that sit beside the
# native ones, and runs what it builds under user-mode emulation. Tools that the build runs from the machine itself
# (protoc, cmake) stay native; the build's own programs (the packer, the art generator) run emulated.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(CMAKE_CXX_COMPILER aarch64-linux-gnu-g++)
# By its full path, since the tests start programs through it without a search of PATH.
find_program(CMAKE_CROSSCOMPILING_EMULATOR qemu-aarch64 REQUIRED)

# libunibreak's arm64 package cannot be installed beside the native one, so scripts/common.sh unpacks it into a root
# of its own, with its pkg-config file pointed there.
set(TAMREL_ARM64_ROOT ${CMAKE_CURRENT_LIST_DIR}/../build/arm64-root)
set(ENV{PKG_CONFIG_LIBDIR}
    "/usr/lib/aarch64-linux-gnu/pkgconfig:/usr/share/pkgconfig:${TAMREL_ARM64_ROOT}/usr/lib/pkgconfig")

# The cross compiler looks for mold as ld.mold in its own folders, and Debian has that name only in /usr/bin.
find_program(TAMREL_MOLD mold)
if(TAMREL_MOLD)
    file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/linker)
    file(CREATE_LINK ${TAMREL_MOLD} ${CMAKE_BINARY_DIR}/linker/ld.mold SYMBOLIC)
    set(CMAKE_EXE_LINKER_FLAGS_INIT -B${CMAKE_BINARY_DIR}/linker)
endif()
