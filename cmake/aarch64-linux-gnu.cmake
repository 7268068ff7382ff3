# Cross build for 64-bit ARM Linux (the phone's processor) with Debian's cross compiler.
# The arm64 libraries live in a sysroot of unpacked Debian packages (scripts/test-arm64 makes
# it); test binaries run under qemu with that sysroot as their library root.
#   cmake -S . -B build-arm64 -DCMAKE_TOOLCHAIN_FILE=cmake/aarch64-linux-gnu.cmake \
#         -DDEADHILLS_SYSROOT=build-arm64/sysroot -DDEADHILLS_HOST_TOOLS=build
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(CMAKE_C_COMPILER aarch64-linux-gnu-gcc)
set(CMAKE_CXX_COMPILER aarch64-linux-gnu-g++)

# GCC notes that the ABI of passing some float pairs changed in GCC 10: nothing older links here.
set(CMAKE_CXX_FLAGS_INIT "-Wno-psabi")

# try_compile projects read this file again: hand them the sysroot too.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES DEADHILLS_SYSROOT)
if(NOT DEADHILLS_SYSROOT)
  message(FATAL_ERROR "Set DEADHILLS_SYSROOT to the folder of unpacked arm64 packages (scripts/test-arm64 makes one)")
endif()
get_filename_component(DEADHILLS_SYSROOT "${DEADHILLS_SYSROOT}" ABSOLUTE)
set(CMAKE_SYSROOT "${DEADHILLS_SYSROOT}")

# Libraries, headers and package files only from the sysroot; programs (rsvg-convert) from the host.
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

find_program(DEADHILLS_QEMU qemu-aarch64-static REQUIRED)
set(CMAKE_CROSSCOMPILING_EMULATOR "${DEADHILLS_QEMU};-L;${DEADHILLS_SYSROOT}")
