# SPDX-FileCopyrightText: 2026 The duedadi developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Cross-building for 64-bit ARM on Debian: crossbuild-essential-arm64 and the :arm64 Qt packages
# installed beside the machine's own (multiarch). Qt's code generators (moc) are the machine's own,
# and CTest runs what it built through qemu-aarch64.
#   cmake -S . -B build-arm64 --toolchain cmake/aarch64-linux-gnu.cmake -DDUEDADI_ENGINE_ONLY=ON
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(CMAKE_LIBRARY_ARCHITECTURE aarch64-linux-gnu)
set(CMAKE_C_COMPILER aarch64-linux-gnu-gcc)
set(CMAKE_CXX_COMPILER aarch64-linux-gnu-g++)

# Libraries, headers and CMake packages: the cross toolchain's folder, then /usr, where
# CMAKE_LIBRARY_ARCHITECTURE picks the arm64 folders. Programs: always the machine's own.
set(CMAKE_FIND_ROOT_PATH /usr/aarch64-linux-gnu)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY BOTH)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE BOTH)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE BOTH)

# Where Qt finds its host tools when cross-building.
set(QT_HOST_PATH /usr)
set(QT_HOST_PATH_CMAKE_DIR /usr/lib/${CMAKE_HOST_SYSTEM_PROCESSOR}-linux-gnu/cmake)

# The arm64 loader and libraries are those multiarch installs under / (libc6:arm64 and the rest),
# so qemu needs no prefix of its own.
set(CMAKE_CROSSCOMPILING_EMULATOR qemu-aarch64)

# pkg-config (GMP) reads the arm64 .pc files, not the machine's own.
set(ENV{PKG_CONFIG_LIBDIR} /usr/lib/aarch64-linux-gnu/pkgconfig:/usr/share/pkgconfig)
