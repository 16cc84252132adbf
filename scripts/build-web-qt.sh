#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The duedadi developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds Qt (base and charts) and GMP for WebAssembly with Debian's emscripten, from Debian's source
# packages, into a cache outside the work tree that later runs on the same machine reuse:
#   scripts/build-web-qt.sh [--threads]             prints the prefix to build against, building
#                                                   it if needed
#   scripts/build-web-qt.sh [--threads] --name-only prints it without building
# --threads builds the Qt with threads (and GMP for shared memory), for the page that runs on
# workers where it is cross-origin isolated.
# The prefix is named after the source versions, the compiler and the options below, so a change
# of any builds a new one. DUEDADI_WEB_CACHE moves the cache (default /var/cache/duedadi-web);
# DUEDADI_WEB_JOBS sets the parallel jobs (default 8). Needs scripts/install-web-deps.sh.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
cache=${DUEDADI_WEB_CACHE:-/var/cache/duedadi-web}
jobs=${DUEDADI_WEB_JOBS:-8}
emscripten_cmake=/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake
target=WebAssembly

threads=OFF
if [ "${1:-}" = --threads ]; then
  threads=ON
  shift
fi

# A static Qt. Without threads the page runs from any web server, with or without the
# cross-origin isolation headers that shared memory needs, and the run goes in slices on the
# page's own loop; with them, it needs both headers and runs on workers. Kept: Core, Gui, Widgets, OpenGL (the wasm backing store of widgets is built on
# it), Test and Print Support (PDF only). Left out:
#   sql, network, dbus, xml, concurrent: the program uses none in the page;
#   jpeg, gif: it reads no image file;
#   every system_* copy: the bundled copies in Qt's source, built for wasm with it;
#   the deployment tools: the site is put together by scripts/build-web.sh.
qt_options=(
  -DBUILD_SHARED_LIBS=OFF
  -DCMAKE_BUILD_TYPE=Release
  -DQT_QMAKE_TARGET_MKSPEC=wasm-emscripten
  -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF
  -DFEATURE_thread=$threads
  -DFEATURE_sql=OFF -DFEATURE_network=OFF -DFEATURE_dbus=OFF -DFEATURE_xml=OFF
  -DFEATURE_concurrent=OFF
  -DFEATURE_jpeg=OFF -DFEATURE_gif=OFF
  -DFEATURE_zstd=OFF -DFEATURE_icu=OFF
  -DFEATURE_system_zlib=OFF -DFEATURE_system_png=OFF -DFEATURE_system_freetype=OFF
  -DFEATURE_system_harfbuzz=OFF -DFEATURE_system_pcre2=OFF -DFEATURE_system_doubleconversion=OFF
  -DFEATURE_system_libb2=OFF -DFEATURE_system_jpeg=OFF
  -DFEATURE_androiddeployqt=OFF -DFEATURE_windeployqt=OFF -DFEATURE_macdeployqt=OFF
)
# 32-bit limbs in plain C: wasm has no assembly of GMP's own.
gmp_options=(--host=none --disable-assembly --enable-cxx --enable-static --disable-shared)
# Every object of a program with threads is built for shared memory.
gmp_flags=()
[ "$threads" = ON ] && gmp_flags=("CFLAGS=-O2 -pthread" "CXXFLAGS=-O2 -pthread")

# shellcheck source=scripts/lib/qt-source-build.sh
. "$root/scripts/lib/qt-source-build.sh"
qt_source_versions install-web-deps.sh
key=$(printf '%s\n' "qt6-base $qtbase_version" "qtcharts-opensource-src $charts_version" "gmp $gmp_version" \
  "${qt_options[@]}" "${gmp_options[@]}" "${gmp_flags[@]}" "$(emcc --version | head -n1)" |
  sha256sum | cut -c1-16)
qt_source_prefix "$key" "$@"

# Qt's configure looks for the SDK's own layout under EMSDK; Debian's emscripten is laid out as one.
emsdk=$cache/emsdk
mkdir -p "$emsdk/upstream/emscripten"
ln -sfn /usr/bin/emcc "$emsdk/upstream/emscripten/emcc"
ln -sfn /usr/bin/em++ "$emsdk/upstream/emscripten/em++"
ln -sfn /usr/share/emscripten/cmake "$emsdk/upstream/emscripten/cmake"
echo "EMSCRIPTEN_ROOT = emsdk_path + '/upstream/emscripten'" >"$emsdk/.emscripten"
# emscripten's tools are run by a Node.js that may not look in Debian's own folder of modules.
export EMSDK=$emsdk EMSCRIPTEN=/usr/share/emscripten NODE_PATH=/usr/share/nodejs

configure_and_make_gmp() {
  env "${gmp_flags[@]}" emconfigure "$work/gmp/configure" --prefix="$prefix" "${gmp_options[@]}" &&
    emmake make -j"$jobs"
}
qtbase_toolchain=(-DCMAKE_TOOLCHAIN_FILE="$emscripten_cmake")
# The port's CMakeLists asks for a shared library; on wasm CMake makes it a static one.
configure_charts() { # build folder, ported source
  "$prefix/bin/qt-cmake" -G Ninja -S "$charts_port" -B "$1" \
    -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_BUILD_TYPE=Release -DQTCHARTS_SOURCE="$2"
}

# One work folder per key, so that the builds with and without threads may go at once.
qt_source_build "$cache/work-$key"
