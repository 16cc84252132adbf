# SPDX-FileCopyrightText: 2026 The duedadi developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Cross-building for 64-bit Windows on Debian with MinGW-w64 (g++-mingw-w64-x86-64-posix: its
# POSIX thread model gives std::thread and std::mutex). Qt and GMP for Windows are those that
# scripts/build-windows-qt.sh builds into its cache; their prefix comes as DUEDADI_WINDOWS_PREFIX,
# from the command line or the environment. Qt's code generators (moc, rcc, uic) are the machine's
# own Qt 6, and CTest runs what it built through Wine.
#   cmake -S . -B build-win --toolchain cmake/x86_64-w64-mingw32.cmake -DDUEDADI_WINDOWS_PREFIX=...
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR AMD64)
set(CMAKE_C_COMPILER x86_64-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)
set(CMAKE_AR x86_64-w64-mingw32-gcc-ar-posix CACHE FILEPATH "")
set(CMAKE_RANLIB x86_64-w64-mingw32-gcc-ranlib-posix CACHE FILEPATH "")

if(NOT DUEDADI_WINDOWS_PREFIX AND DEFINED ENV{DUEDADI_WINDOWS_PREFIX})
  set(DUEDADI_WINDOWS_PREFIX $ENV{DUEDADI_WINDOWS_PREFIX})
endif()
# try_compile projects see the same prefix.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES DUEDADI_WINDOWS_PREFIX)

# Libraries, headers and CMake packages: the MinGW folder and the built prefix only; programs:
# always the machine's own.
set(CMAKE_FIND_ROOT_PATH /usr/x86_64-w64-mingw32 ${DUEDADI_WINDOWS_PREFIX})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
if(DUEDADI_WINDOWS_PREFIX)
  list(APPEND CMAKE_PREFIX_PATH ${DUEDADI_WINDOWS_PREFIX})
endif()

# Where Qt finds its host tools when cross-building.
set(QT_HOST_PATH /usr)
set(QT_HOST_PATH_CMAKE_DIR /usr/lib/${CMAKE_HOST_SYSTEM_PROCESSOR}-linux-gnu/cmake)

# pkg-config (GMP) reads the Windows .pc files only.
if(DUEDADI_WINDOWS_PREFIX)
  set(ENV{PKG_CONFIG_LIBDIR} ${DUEDADI_WINDOWS_PREFIX}/lib/pkgconfig)
  set(ENV{PKG_CONFIG_SYSROOT_DIR} "")
endif()

# The program's and the tests' executables run under Wine, with the tests' Qt settings passed on
# (scripts/wine-run.sh); tests/windows/under_wine.sh makes the Wine prefix.
set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_CURRENT_LIST_DIR}/../scripts/wine-run.sh)
