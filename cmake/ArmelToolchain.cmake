# Cross build for the camera's processor: ARM926 (ARMv5TE, 32-bit, little
# endian, char unsigned), Debian's armel toolchain. Programs of the build run
# on the build machine under qemu-arm (user mode), against the armel runtime
# libraries of a private sysroot.
#
#   cmake -S . -B build/armel -DCMAKE_TOOLCHAIN_FILE=cmake/ArmelToolchain.cmake \
#         -DFW_ARMEL_SYSROOT=<folder>/root   (made by scripts/armel-sysroot.sh <folder>)
#
# The sysroot holds the armel packages of SQLite, TinyXML and the C/C++
# runtime unpacked (not installed), and GoogleTest built with this toolchain;
# scripts/armel-sysroot.sh makes it. The compiler's own headers and libraries
# come from the cross packages (g++-arm-linux-gnueabi); the sysroot's libc6 is
# the one the programs run against.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR armv5te)
set(CMAKE_LIBRARY_ARCHITECTURE arm-linux-gnueabi)

# try_compile projects read this file again: hand the sysroot on to them.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES FW_ARMEL_SYSROOT)
if(NOT FW_ARMEL_SYSROOT)
  message(FATAL_ERROR "armel: set FW_ARMEL_SYSROOT to <folder>/root made by scripts/armel-sysroot.sh <folder>")
endif()
if(NOT EXISTS "${FW_ARMEL_SYSROOT}/lib/ld-linux.so.3")
  message(FATAL_ERROR "armel: ${FW_ARMEL_SYSROOT} holds no armel libc6 (lib/ld-linux.so.3); "
                      "bash scripts/armel-sysroot.sh <folder> makes one in <folder>/root")
endif()

find_program(FW_ARMEL_CXX arm-linux-gnueabi-g++)
find_program(FW_ARMEL_CC arm-linux-gnueabi-gcc)
find_program(FW_QEMU_ARM qemu-arm)
if(NOT FW_ARMEL_CXX OR NOT FW_ARMEL_CC)
  message(FATAL_ERROR "armel: arm-linux-gnueabi-g++ not found: install the Debian package "
                      "g++-arm-linux-gnueabi (bash scripts/setup.sh armel)")
endif()
if(NOT FW_QEMU_ARM)
  message(FATAL_ERROR "armel: qemu-arm not found: install the Debian package qemu-user "
                      "(bash scripts/setup.sh armel)")
endif()
set(CMAKE_C_COMPILER "${FW_ARMEL_CC}")
set(CMAKE_CXX_COMPILER "${FW_ARMEL_CXX}")

# -Wpsabi only notes that GCC 7.1 changed how some aggregates are passed on
# ARM; nothing of this build crosses that boundary.
set(CMAKE_C_FLAGS_INIT "-march=armv5te -marm")
set(CMAKE_CXX_FLAGS_INIT "-march=armv5te -marm -Wno-psabi")

# Headers, libraries and packages from the sysroot and the cross packages
# only, programs from the build machine.
set(CMAKE_FIND_ROOT_PATH "${FW_ARMEL_SYSROOT}" /usr/arm-linux-gnueabi)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
set(ENV{PKG_CONFIG_LIBDIR} "${FW_ARMEL_SYSROOT}/usr/lib/arm-linux-gnueabi/pkgconfig:${FW_ARMEL_SYSROOT}/usr/share/pkgconfig")
set(ENV{PKG_CONFIG_SYSROOT_DIR} "${FW_ARMEL_SYSROOT}")
# The linker looks for the libraries the sysroot's libraries need there too.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-Wl,-rpath-link,${FW_ARMEL_SYSROOT}/usr/lib/arm-linux-gnueabi")
set(CMAKE_SHARED_LINKER_FLAGS_INIT "-Wl,-rpath-link,${FW_ARMEL_SYSROOT}/usr/lib/arm-linux-gnueabi")

# Every program of the build, test or child of a test, runs through this
# (tests/support/ChildProgram.h takes the same words for the children). qemu
# emulates the camera's own CPU, the ARM926: an instruction newer than ARMv5TE
# faults there as it would on the camera; qemu's default CPU would run it.
set(CMAKE_CROSSCOMPILING_EMULATOR "${FW_QEMU_ARM};-cpu;arm926;-L;${FW_ARMEL_SYSROOT}")
