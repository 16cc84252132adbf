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

log() { printf '%s\n' "$*" >&2; }

source_version() { # name: the version of a source package as the archive has it now
  apt-cache showsrc "$1" | sed -n 's/^Version: //p' | head -n1
}

qtbase_version=$(source_version qt6-base)
# As for Windows: the charts come from qtcharts-opensource-src, brought to Qt 6 by
# packaging/windows/qtcharts.
charts_version=$(source_version qtcharts-opensource-src)
gmp_version=$(source_version gmp)
[ -n "$qtbase_version" ] && [ -n "$gmp_version" ] || {
  log "No source package versions: run scripts/install-web-deps.sh (it adds the deb-src entry)"
  exit 1
}

charts_port=$root/packaging/windows/qtcharts
key=$(printf '%s\n' "qt6-base $qtbase_version" "qtcharts-opensource-src $charts_version" "gmp $gmp_version" \
  "${qt_options[@]}" "${gmp_options[@]}" "${gmp_flags[@]}" "$(emcc --version | head -n1)" |
  sha256sum | cut -c1-16)
charts_key=$(cat "$charts_port/CMakeLists.txt" "$charts_port/port.py" | sha256sum | cut -c1-16)
prefix=$cache/prefix-$key
if [ "${1:-}" = --name-only ]; then
  echo "$prefix"
  exit 0
fi

if [ -f "$prefix/.complete" ] && [ -f "$prefix/licences/.complete" ] &&
  [ "$(cat "$prefix/.charts-done" 2>/dev/null)" = "$charts_key" ]; then
  echo "$prefix"
  exit 0
fi

mkdir -p "$cache/src"
# One work folder per key, so that the builds with and without threads may go at once.
work=$cache/work-$key
logs=$cache/logs-$key
mkdir -p "$work" "$logs" "$prefix"
echo "$key" >"$work/.key"

# Qt's configure looks for the SDK's own layout under EMSDK; Debian's emscripten is laid out as one.
emsdk=$cache/emsdk
mkdir -p "$emsdk/upstream/emscripten"
ln -sfn /usr/bin/emcc "$emsdk/upstream/emscripten/emcc"
ln -sfn /usr/bin/em++ "$emsdk/upstream/emscripten/em++"
ln -sfn /usr/share/emscripten/cmake "$emsdk/upstream/emscripten/cmake"
echo "EMSCRIPTEN_ROOT = emsdk_path + '/upstream/emscripten'" >"$emsdk/.emscripten"
# emscripten's tools are run by a Node.js that may not look in Debian's own folder of modules.
export EMSDK=$emsdk EMSCRIPTEN=/usr/share/emscripten NODE_PATH=/usr/share/nodejs

fetch() { # source package, version, folder: unpacked with Debian's patches into $work/<folder>
  local name=$1 version=$2 folder=$3 dsc
  dsc=$cache/src/${name}_${version#*:}.dsc
  if [ ! -f "$dsc" ]; then
    (cd "$cache/src" && apt-get source -q --download-only "$name=$version") >&2
  fi
  [ -d "$work/$folder" ] || dpkg-source --no-check -x "$dsc" "$work/$folder" >/dev/null
}

build_gmp() {
  [ -f "$prefix/.gmp-done" ] && return
  rm -rf "$work/gmp" "$work/gmp-build"
  fetch gmp "$gmp_version" gmp
  mkdir -p "$work/gmp-build"
  (cd "$work/gmp" && autoreconf -fi) >"$logs/gmp-autoreconf.log" 2>&1
  (cd "$work/gmp-build" &&
    env "${gmp_flags[@]}" emconfigure "$work/gmp/configure" --prefix="$prefix" "${gmp_options[@]}" &&
    emmake make -j"$jobs" && make install) >"$logs/gmp.log" 2>&1
  touch "$prefix/.gmp-done"
}

build_qtbase() {
  [ -f "$prefix/.qtbase-done" ] && return
  fetch qt6-base "$qtbase_version" qt6-base
  cmake -G Ninja -S "$work/qt6-base" -B "$work/qtbase-build" \
    -DCMAKE_TOOLCHAIN_FILE="$emscripten_cmake" \
    -DCMAKE_INSTALL_PREFIX="$prefix" -DQT_HOST_PATH=/usr \
    -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake "${qt_options[@]}" \
    >"$logs/qtbase-configure.log" 2>&1
  cmake --build "$work/qtbase-build" --parallel "$jobs" >"$logs/qtbase-build.log" 2>&1
  cmake --install "$work/qtbase-build" >"$logs/qtbase-install.log" 2>&1
  touch "$prefix/.qtbase-done"
}

# The port's CMakeLists asks for a shared library; on wasm CMake makes it a static one.
build_charts() {
  [ "$(cat "$prefix/.charts-done" 2>/dev/null)" = "$charts_key" ] && return
  rm -rf "$work/qtcharts-build" "$work/qtcharts-ported"
  fetch qtcharts-opensource-src "$charts_version" qtcharts
  python3 "$charts_port/port.py" "$work/qtcharts" "$work/qtcharts-ported"
  "$prefix/bin/qt-cmake" -G Ninja -S "$charts_port" -B "$work/qtcharts-build" \
    -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_BUILD_TYPE=Release \
    -DQTCHARTS_SOURCE="$work/qtcharts-ported" >"$logs/qtcharts-configure.log" 2>&1
  cmake --build "$work/qtcharts-build" --parallel "$jobs" >"$logs/qtcharts-build.log" 2>&1
  cmake --install "$work/qtcharts-build" >"$logs/qtcharts-install.log" 2>&1
  echo "$charts_key" >"$prefix/.charts-done"
}

report_failure() {
  local status=$?
  if ((status != 0)); then
    log "FAIL: the build of Qt or GMP for WebAssembly; the end of its newest log:"
    tail -n 40 "$(ls -t "$logs"/*.log | head -n1)" >&2
  fi
}
trap report_failure EXIT

collect_licences() {
  [ -f "$prefix/licences/.complete" ] && return
  fetch qt6-base "$qtbase_version" qt6-base
  fetch qtcharts-opensource-src "$charts_version" qtcharts
  fetch gmp "$gmp_version" gmp
  rm -rf "$prefix/licences"
  mkdir -p "$prefix/licences/qtbase" "$prefix/licences/qtcharts" "$prefix/licences/gmp"
  cp "$work"/qt6-base/LICENSES/* "$prefix/licences/qtbase/"
  cp "$work/qt6-base/debian/copyright" "$prefix/licences/qtbase/copyright"
  cp "$work"/qtcharts/LICENSE.* "$prefix/licences/qtcharts/"
  cp "$work/qtcharts/debian/copyright" "$prefix/licences/qtcharts/copyright"
  cp "$work"/gmp/COPYING* "$work/gmp/README" "$prefix/licences/gmp/"
  cp "$work/gmp/debian/copyright" "$prefix/licences/gmp/copyright"
  touch "$prefix/licences/.complete"
}

log "Building Qt and GMP for WebAssembly into $prefix (logs in $logs)"
start=$SECONDS
build_gmp &
gmp_pid=$!
build_qtbase
build_charts
wait "$gmp_pid"
collect_licences
log "Qt and GMP for WebAssembly built in $((SECONDS - start)) s"

touch "$prefix/.complete"
rm -rf "$work"
echo "$prefix"
