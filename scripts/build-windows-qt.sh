#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The duedadi developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds Qt (base and charts) and GMP for 64-bit Windows with MinGW-w64, from Debian's source
# packages, into a cache outside the work tree that later runs on the same machine reuse:
#   scripts/build-windows-qt.sh             prints the prefix to build against, building it if needed
#   scripts/build-windows-qt.sh --name-only prints it without building
# The prefix is named after the source versions and the options below, so a change of either
# builds a new one. DUEDADI_WINDOWS_CACHE moves the cache (default /var/cache/duedadi-windows);
# DUEDADI_WINDOWS_JOBS sets the parallel jobs (default 8). Needs scripts/install-windows-deps.sh.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
cache=${DUEDADI_WINDOWS_CACHE:-/var/cache/duedadi-windows}
jobs=${DUEDADI_WINDOWS_JOBS:-8}
toolchain=$root/cmake/x86_64-w64-mingw32.cmake
host=x86_64-w64-mingw32
target=Windows

# What the program does not use is left out: fewer DLLs to carry and a shorter build. Kept: Core,
# Gui, Widgets, Test, Print Support, Concurrent, the Windows and offscreen platform plugins and
# accessibility (UI Automation). Left out:
#   sql, network, dbus: the program reads no database, uses no network, and Windows has no D-Bus;
#   opengl: the charts are drawn with QPainter, and without OpenGL Qt needs no ANGLE or Mesa DLL;
#   tabletevent: Debian's source leaves out the Wintab header it is built on;
#   vulkan: no headers in MinGW's set; (direct2d stays: Qt builds its DirectWrite font engine,
#     which Print Support links to, only beside it);
#   jpeg, gif: the program reads no image file; xml: nothing reads XML;
#   zstd, icu, brotli and every system_* copy: the bundled copies in Qt's source are used instead;
#   the deployment tools: the packages are put together by scripts/build-windows.sh.
qt_options=(
  -DBUILD_SHARED_LIBS=ON
  -DCMAKE_BUILD_TYPE=Release
  -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF
  -DQT_GENERATE_SBOM=OFF
  -DFEATURE_sql=OFF -DFEATURE_network=OFF -DFEATURE_dbus=OFF
  -DINPUT_opengl=no -DFEATURE_opengl=OFF
  -DFEATURE_tabletevent=OFF
  -DFEATURE_vulkan=OFF
  -DFEATURE_jpeg=OFF -DFEATURE_gif=OFF -DFEATURE_xml=OFF
  -DFEATURE_zstd=OFF -DFEATURE_icu=OFF
  -DFEATURE_system_zlib=OFF -DFEATURE_system_png=OFF -DFEATURE_system_freetype=OFF
  -DFEATURE_system_harfbuzz=OFF -DFEATURE_system_pcre2=OFF -DFEATURE_system_doubleconversion=OFF
  -DFEATURE_androiddeployqt=OFF -DFEATURE_windeployqt=OFF -DFEATURE_macdeployqt=OFF
)
# A DLL of GMP that picks its code for the processor it runs on, with the C++ classes the engine uses.
gmp_options=(--host=$host --enable-shared --disable-static --enable-cxx --enable-fat)

# shellcheck source=scripts/lib/qt-source-build.sh
. "$root/scripts/lib/qt-source-build.sh"
qt_source_versions install-windows-deps.sh
key=$(printf '%s\n' "qt6-base $qtbase_version" "qtcharts-opensource-src $charts_version" "gmp $gmp_version" \
  "${qt_options[@]}" "${gmp_options[@]}" "$(x86_64-w64-mingw32-g++-posix -dumpfullversion)" |
  sha256sum | cut -c1-16)
qt_source_prefix "$key" "$@"

configure_and_make_gmp() {
  CC=$host-gcc-posix CXX=$host-g++-posix "$work/gmp/configure" --prefix="$prefix" "${gmp_options[@]}" &&
    make -j"$jobs"
}
qtbase_toolchain=(--toolchain "$toolchain")
configure_charts() { # build folder, ported source
  cmake -G Ninja -S "$charts_port" -B "$1" --toolchain "$toolchain" \
    -DDUEDADI_WINDOWS_PREFIX="$prefix" -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_BUILD_TYPE=Release \
    -DQTCHARTS_SOURCE="$2"
}

# An unfinished build of the same key is taken up where it stopped (each part marks itself done);
# one of another key is thrown away.
if [ "$(cat "$cache/work/.key" 2>/dev/null)" != "$key" ]; then
  rm -rf "$cache/work"
fi
qt_source_build "$cache/work"
