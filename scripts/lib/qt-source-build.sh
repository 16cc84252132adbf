# SPDX-FileCopyrightText: 2026 The duedadi developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by scripts/build-windows-qt.sh and scripts/build-web-qt.sh: Qt (base and charts) and GMP
# built from Debian's source packages into a cached prefix named after a key. The sourcing script
# sets root, cache, jobs, target (the platform, as the log names it) and the array qt_options, then
# calls in turn:
#   qt_source_versions DEPS_SCRIPT     sets qtbase_version, charts_version, gmp_version, charts_port
#                                      and charts_key
#   qt_source_prefix KEY [--name-only] sets prefix; prints it and exits when only its name is asked
#                                      or it is built already
#   qt_source_build WORK               builds what is missing, in the folder WORK, and prints prefix
# and defines what differs between platforms: configure_and_make_gmp (run in GMP's build folder),
# the array qtbase_toolchain (the toolchain arguments of Qt's configure), and
# configure_charts BUILD_FOLDER PORTED_SOURCE.
# shellcheck shell=bash disable=SC2154

log() { printf '%s\n' "$*" >&2; }

source_version() { # name: the version of a source package as the archive has it now
  apt-cache showsrc "$1" | sed -n 's/^Version: //p' | head -n1
}

qt_source_versions() {
  qtbase_version=$(source_version qt6-base)
  # Debian's archive no longer serves the files of qt6-charts' source here, so the charts come
  # from qtcharts-opensource-src, brought to Qt 6 by packaging/windows/qtcharts (port.py lists
  # the changes).
  charts_version=$(source_version qtcharts-opensource-src)
  gmp_version=$(source_version gmp)
  [ -n "$qtbase_version" ] && [ -n "$gmp_version" ] || {
    log "No source package versions: run scripts/$1 (it adds the deb-src entry)"
    exit 1
  }
  charts_port=$root/packaging/windows/qtcharts
  # The charts are built again, into the same prefix, whenever the port of them changes.
  charts_key=$(cat "$charts_port/CMakeLists.txt" "$charts_port/port.py" | sha256sum | cut -c1-16)
}

qt_source_prefix() {
  key=$1
  prefix=$cache/prefix-$key
  if [ "${2:-}" = --name-only ]; then
    echo "$prefix"
    exit 0
  fi
  if [ -f "$prefix/.complete" ] && [ -f "$prefix/licences/.complete" ] &&
    [ "$(cat "$prefix/.charts-done" 2>/dev/null)" = "$charts_key" ]; then
    echo "$prefix"
    exit 0
  fi
}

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
  (cd "$work/gmp-build" && configure_and_make_gmp && make install) >"$logs/gmp.log" 2>&1
  touch "$prefix/.gmp-done"
}

build_qtbase() {
  [ -f "$prefix/.qtbase-done" ] && return
  fetch qt6-base "$qtbase_version" qt6-base
  cmake -G Ninja -S "$work/qt6-base" -B "$work/qtbase-build" "${qtbase_toolchain[@]}" \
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
  configure_charts "$work/qtcharts-build" "$work/qtcharts-ported" >"$logs/qtcharts-configure.log" 2>&1
  cmake --build "$work/qtcharts-build" --parallel "$jobs" >"$logs/qtcharts-build.log" 2>&1
  cmake --install "$work/qtcharts-build" >"$logs/qtcharts-install.log" 2>&1
  echo "$charts_key" >"$prefix/.charts-done"
}

# On a failure, the end of the log written last says why.
report_failure() {
  local status=$?
  if ((status != 0)); then
    log "FAIL: the build of Qt or GMP for $target; the end of its newest log:"
    tail -n 40 "$(ls -t "$logs"/*.log | head -n1)" >&2
  fi
}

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

qt_source_build() {
  work=$1
  logs=$cache/logs-$key
  mkdir -p "$cache/src" "$work" "$logs" "$prefix"
  echo "$key" >"$work/.key"
  trap report_failure EXIT

  log "Building Qt and GMP for $target into $prefix (logs in $logs)"
  local start=$SECONDS gmp_pid
  build_gmp &
  gmp_pid=$!
  build_qtbase
  build_charts
  wait "$gmp_pid"
  collect_licences
  log "Qt and GMP for $target built in $((SECONDS - start)) s"

  touch "$prefix/.complete"
  rm -rf "$work"
  echo "$prefix"
}
