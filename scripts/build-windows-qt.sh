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

log() { printf '%s\n' "$*" >&2; }

source_version() { # name: the version of a source package as the archive has it now
  apt-cache showsrc "$1" | sed -n 's/^Version: //p' | head -n1
}

qtbase_version=$(source_version qt6-base)
# Debian's archive no longer serves the files of qt6-charts' source here, so the charts come from
# qtcharts-opensource-src, brought to Qt 6 by packaging/windows/qtcharts (port.py lists the changes).
charts_version=$(source_version qtcharts-opensource-src)
gmp_version=$(source_version gmp)
[ -n "$qtbase_version" ] && [ -n "$gmp_version" ] || {
  log "No source package versions: run scripts/install-windows-deps.sh (it adds the deb-src entry)"
  exit 1
}

charts_port=$root/packaging/windows/qtcharts
key=$(printf '%s\n' "qt6-base $qtbase_version" "qtcharts-opensource-src $charts_version" "gmp $gmp_version" \
  "${qt_options[@]}" "${gmp_options[@]}" "$(x86_64-w64-mingw32-g++-posix -dumpfullversion)" |
  sha256sum | cut -c1-16)
# The charts are built again, into the same prefix, whenever the port of them changes.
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
# An unfinished build of the same key is taken up where it stopped (each part marks itself done);
# one of another key is thrown away.
work=$cache/work
logs=$cache/logs-$key
if [ "$(cat "$work/.key" 2>/dev/null)" != "$key" ]; then
  rm -rf "$work"
fi
mkdir -p "$work" "$logs" "$prefix"
echo "$key" >"$work/.key"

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
  # As Debian's own build does: its patch takes the left-out manual out of the build files.
  (cd "$work/gmp" && autoreconf -fi) >"$logs/gmp-autoreconf.log" 2>&1
  (cd "$work/gmp-build" &&
    CC=$host-gcc-posix CXX=$host-g++-posix "$work/gmp/configure" --prefix="$prefix" "${gmp_options[@]}" &&
    make -j"$jobs" && make install) >"$logs/gmp.log" 2>&1
  touch "$prefix/.gmp-done"
}

build_qtbase() {
  [ -f "$prefix/.qtbase-done" ] && return
  fetch qt6-base "$qtbase_version" qt6-base
  cmake -G Ninja -S "$work/qt6-base" -B "$work/qtbase-build" --toolchain "$toolchain" \
    -DCMAKE_INSTALL_PREFIX="$prefix" -DQT_HOST_PATH=/usr \
    -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake "${qt_options[@]}" \
    >"$logs/qtbase-configure.log" 2>&1
  cmake --build "$work/qtbase-build" --parallel "$jobs" >"$logs/qtbase-build.log" 2>&1
  cmake --install "$work/qtbase-build" >"$logs/qtbase-install.log" 2>&1
  touch "$prefix/.qtbase-done"
}

build_charts() {
  [ "$(cat "$prefix/.charts-done" 2>/dev/null)" = "$charts_key" ] && return
  rm -rf "$work/qtcharts-build" "$work/qtcharts-ported"
  fetch qtcharts-opensource-src "$charts_version" qtcharts
  python3 "$charts_port/port.py" "$work/qtcharts" "$work/qtcharts-ported"
  cmake -G Ninja -S "$charts_port" -B "$work/qtcharts-build" --toolchain "$toolchain" \
    -DDUEDADI_WINDOWS_PREFIX="$prefix" -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_BUILD_TYPE=Release \
    -DQTCHARTS_SOURCE="$work/qtcharts-ported" >"$logs/qtcharts-configure.log" 2>&1
  cmake --build "$work/qtcharts-build" --parallel "$jobs" >"$logs/qtcharts-build.log" 2>&1
  cmake --install "$work/qtcharts-build" >"$logs/qtcharts-install.log" 2>&1
  echo "$charts_key" >"$prefix/.charts-done"
}

# On a failure, the end of the log written last says why.
report_failure() {
  local status=$?
  if ((status != 0)); then
    log "FAIL: the build of Qt or GMP for Windows; the end of its newest log:"
    tail -n 40 "$(ls -t "$logs"/*.log | head -n1)" >&2
  fi
}
trap report_failure EXIT

# The licence and copyright of each, as its source states them, to go into the packages.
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

log "Building Qt and GMP for Windows into $prefix (logs in $logs)"
start=$SECONDS
build_gmp &
gmp_pid=$!
build_qtbase
build_charts
wait "$gmp_pid"
collect_licences
log "Qt and GMP for Windows built in $((SECONDS - start)) s"

touch "$prefix/.complete"
rm -rf "$work"
echo "$prefix"
