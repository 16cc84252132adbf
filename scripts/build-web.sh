#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The duedadi developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the program as a web page (WebAssembly) and puts the site together:
#   BUILD/site/index.html      the page, in Italian, that starts the program
#   BUILD/site/duedadi.js/.wasm the program, with its faces and its charts inside
#   BUILD/site/fili/            the same with threads, which the page loads where it can
#   BUILD/site/licenze.html    the licence of every part the page carries, with their texts
# and, beside the site, the suites that run in the browser (BUILD/cmake/bin/*_tests.js/.wasm).
# Qt, its charts and GMP for WebAssembly come from scripts/build-web-qt.sh (built once, cached).
#   scripts/build-web.sh [BUILD]    (default build-web)
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build=$(realpath -m "${1:-$root/build-web}")
jobs=${DUEDADI_WEB_JOBS:-8}

"$root/scripts/install-web-deps.sh"
mkdir -p "$build"
# Two programs: one without threads, which any server can serve and which runs a long run in
# slices on the page's loop, and one with threads, which the page loads instead where it is
# cross-origin isolated and which runs it on workers. Both Qts are built at once the first time.
"$root/scripts/build-web-qt.sh" --threads >"$build.qt-threads" 2>"$build.qt-threads.log" &
threads_pid=$!
prefix=$("$root/scripts/build-web-qt.sh")
wait "$threads_pid" || { cat "$build.qt-threads.log" >&2; exit 1; }
prefix_threads=$(cat "$build.qt-threads")
rm -f "$build.qt-threads" "$build.qt-threads.log"
version=$(sed -n 's/^project(duedadi VERSION \([0-9.]*\).*/\1/p' "$root/CMakeLists.txt")

# Qt's CMake files for wasm read EMSCRIPTEN and EMSDK; emscripten's tools are run by a Node.js
# that may not look in Debian's own folder of modules.
export EMSCRIPTEN=/usr/share/emscripten
EMSDK=$(dirname "$prefix")/emsdk
export EMSDK
export NODE_PATH=/usr/share/nodejs

# The program's own icon, drawn by the same table as the desktop's.
g++ -std=c++20 -O1 -fPIC -o "$build/icon-render" "$root/packaging/icon/render.cpp" \
  $(env -u PKG_CONFIG_LIBDIR pkg-config --cflags --libs Qt6Gui)
"$build/icon-render" "$build/icons" 64 180 >/dev/null

configure() { # Qt prefix, build folder, testing ON or OFF
  PKG_CONFIG_LIBDIR=$1/lib/pkgconfig "$1/bin/qt-cmake" -S "$root" -B "$2" -G Ninja \
    -DCMAKE_BUILD_TYPE=Release -DCMAKE_COMPILE_WARNING_AS_ERROR=ON \
    -DCMAKE_DISABLE_FIND_PACKAGE_benchmark=ON -DBUILD_TESTING="$3" \
    -DDUEDADI_WEB_ICON="$build/icons/64x64/duedadi.png" -Wno-dev >/dev/null
}
configure "$prefix" "$build/cmake" ON
configure "$prefix_threads" "$build/cmake-fili" OFF
# The suites are built once, without threads: the page's own loop is what they test.
cmake --build "$build/cmake" --parallel "$jobs" >&2
cmake --build "$build/cmake-fili" --parallel "$jobs" --target duedadi >&2

site=$build/site
rm -rf "$site"
mkdir -p "$site/licenze" "$site/fili"
cp "$build/cmake/bin/duedadi.js" "$build/cmake/bin/duedadi.wasm" "$site/"
cp "$build/cmake-fili/bin/duedadi.js" "$build/cmake-fili/bin/duedadi.wasm" \
  "$build/cmake-fili/bin/duedadi.worker.js" "$site/fili/"
cp "$prefix/plugins/platforms/qtloader.js" "$site/"
cp "$build/icons/scalable/duedadi.svg" "$site/duedadi.svg"
cp "$build/icons/64x64/duedadi.png" "$site/duedadi-64.png"
cp "$build/icons/180x180/duedadi.png" "$site/duedadi-180.png"

sed -e "s|@VERSION@|$version|g" "$root/packaging/web/index.html" >"$site/index.html"

# Every part the page carries, with its licence and copyright as its source states them.
licences=$site/licenze
cp "$root/LICENSES/GPL-3.0-or-later.txt" "$licences/duedadi-GPL-3.0-or-later.txt"
for part in qtbase qtcharts gmp; do
  mkdir -p "$licences/$part"
  cp "$prefix/licences/$part"/* "$licences/$part/"
done
for part in emscripten fonts-liberation fonts-cherrybomb fonts-adf-romande fonts-quattrocento; do
  mkdir -p "$licences/$part"
  cp "/usr/share/doc/$part/copyright" "$licences/$part/copyright"
done
python3 "$root/packaging/web/licenze.py" "$version" "$licences" >"$site/licenze.html"

for kind in "without threads:" "with threads:fili/"; do
  files=("$site"/qtloader.js "$site/${kind#*:}"duedadi.* "$site"/index.html)
  printf 'The page %s: %s bytes to download, %s gzipped\n' "${kind%%:*}" \
    "$(cat "${files[@]}" | wc -c)" "$(cat "${files[@]}" | gzip -9 | wc -c)" >&2
done
echo "$site"
