#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The duedadi developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the program as a web page (WebAssembly) and puts the site together:
#   BUILD/site/index.html      the page, in Italian, that starts the program
#   BUILD/site/duedadi.js/.wasm the program, with its faces and its charts inside
#   BUILD/site/licenze.html    the licence of every part the page carries, with their texts
# and, beside the site, the suites that run in the browser (BUILD/cmake/bin/*_tests.js/.wasm).
# Qt, its charts and GMP for WebAssembly come from scripts/build-web-qt.sh (built once, cached).
#   scripts/build-web.sh [BUILD]    (default build-web)
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build=$(realpath -m "${1:-$root/build-web}")
jobs=${DUEDADI_WEB_JOBS:-8}

"$root/scripts/install-web-deps.sh"
prefix=$("$root/scripts/build-web-qt.sh")
version=$(sed -n 's/^project(duedadi VERSION \([0-9.]*\).*/\1/p' "$root/CMakeLists.txt")

# Qt's CMake files for wasm read EMSCRIPTEN and EMSDK; emscripten's tools are run by a Node.js
# that may not look in Debian's own folder of modules.
export EMSCRIPTEN=/usr/share/emscripten
EMSDK=$(dirname "$prefix")/emsdk
export EMSDK
export NODE_PATH=/usr/share/nodejs
export PKG_CONFIG_LIBDIR=$prefix/lib/pkgconfig

# The program's own icon, drawn by the same table as the desktop's.
g++ -std=c++20 -O1 -fPIC -o "$build/icon-render" "$root/packaging/icon/render.cpp" \
  $(env -u PKG_CONFIG_LIBDIR pkg-config --cflags --libs Qt6Gui)
"$build/icon-render" "$build/icons" 64 180 >/dev/null

"$prefix/bin/qt-cmake" -S "$root" -B "$build/cmake" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_COMPILE_WARNING_AS_ERROR=ON -DCMAKE_DISABLE_FIND_PACKAGE_benchmark=ON -DBUILD_TESTING=ON \
  -DDUEDADI_WEB_ICON="$build/icons/64x64/duedadi.png" -Wno-dev >/dev/null
cmake --build "$build/cmake" --parallel "$jobs" >&2

site=$build/site
rm -rf "$site"
mkdir -p "$site/licenze"
cp "$build/cmake/bin/duedadi.js" "$build/cmake/bin/duedadi.wasm" "$site/"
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

bytes=$(cat "$site"/*.js "$site"/*.wasm "$site"/index.html | wc -c)
gzipped=$(cat "$site"/*.js "$site"/*.wasm "$site"/index.html | gzip -9 | wc -c)
printf 'The site, in %s: %s bytes to download, %s gzipped\n' "$site" "$bytes" "$gzipped" >&2
echo "$site"
