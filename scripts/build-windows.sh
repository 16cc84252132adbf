#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The duedadi developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Cross-builds the program, its tests and its chart plugin for 64-bit Windows, then makes the two
# packages, neither of which needs an administrator:
#   BUILD/duedadi-VERSION-windows-x86_64.zip         a folder that runs from anywhere, a USB stick too
#   BUILD/duedadi-VERSION-windows-x86_64-setup.exe   an installer for the current user
# Qt, its charts and GMP for Windows come from scripts/build-windows-qt.sh (built once, cached).
#   scripts/build-windows.sh [BUILD]    (default build-windows)
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build=$(realpath -m "${1:-$root/build-windows}")
jobs=${DUEDADI_WINDOWS_JOBS:-8}
host=x86_64-w64-mingw32

prefix=$("$root/scripts/build-windows-qt.sh")
version=$(sed -n 's/^project(duedadi VERSION \([0-9.]*\).*/\1/p' "$root/CMakeLists.txt")

cmake -S "$root" -B "$build" -G Ninja --toolchain "$root/cmake/$host.cmake" \
  -DDUEDADI_WINDOWS_PREFIX="$prefix" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_COMPILE_WARNING_AS_ERROR=ON -DCMAKE_DISABLE_FIND_PACKAGE_benchmark=ON >/dev/null
cmake --build "$build" --parallel "$jobs" >&2

# The package's folder: the program and its plugin as installed, the DLLs they import, Qt's
# Windows platform plugin, and the licence and copyright of every part.
stage=$build/package
folder=$stage/duedadi
rm -rf "$stage"
cmake --install "$build" --prefix "$stage/install" >/dev/null
mv "$stage/install/bin" "$folder"
# The icon, for the installer and its uninstaller; the program carries it inside.
icon=$stage/duedadi.ico
mv "$stage/install/share/duedadi/duedadi.ico" "$icon"
rm -rf "$stage/install"
mkdir -p "$folder/platforms"
cp "$prefix/plugins/platforms/qwindows.dll" "$folder/platforms/"
# Qt's own words in Italian, for the dialogs it draws; the program reads them from its own folder.
mkdir -p "$folder/translations"
cp /usr/share/qt6/translations/qtbase_it.qm "$folder/translations/"
runtime_dirs=("$prefix/bin" "/usr/lib/gcc/$host/$($host-gcc-posix -dumpversion)" "/usr/$host/lib")
python3 "$root/packaging/windows/deploy.py" copy "$folder" "${runtime_dirs[@]}"
# Symbols stay in the build tree; the packages carry the code alone.
find "$folder" \( -name '*.exe' -o -name '*.dll' \) -exec $host-strip --strip-debug {} +

licences=$folder/licences
cp -r "$prefix/licences/qtbase" "$licences/qt"
cp -r "$prefix/licences/qtcharts" "$licences/qt-charts"
cp -r "$prefix/licences/gmp" "$licences/gmp"
rm -f "$licences"/*/.complete
for part in mingw-w64-common gcc-mingw-w64-base fonts-liberation fonts-cherrybomb fonts-adf-romande \
  fonts-quattrocento qt6-translations-l10n; do
  mkdir -p "$licences/$part"
  cp "/usr/share/doc/$part/copyright" "$licences/$part/copyright"
done
cat >"$licences/LEGGIMI.txt" <<TEXT
Due dadi $version per Windows.

duedadi è software libero, sotto la GNU General Public License, versione 3 o (a scelta)
successiva: duedadi-GPL-3.0-or-later.txt. Porta con sé, ciascuna con la sua licenza e il suo
copyright nella cartella omonima:
  qt, qt-charts        Qt 6 (Core, Gui, Widgets e il modulo dei grafici), LGPL-3 o GPL
  gmp                  GNU MP, LGPL-3 o GPL-2
  mingw-w64-common     le librerie di MinGW-w64 (libwinpthread)
  gcc-mingw-w64-base   le librerie di GCC (libstdc++, libgcc), GPL-3 con l'eccezione della libreria
  fonts-*              i caratteri: Liberation, Cherry Bomb, Romande ADF, Quattrocento
  qt6-translations-l10n  le parole di Qt in italiano (translations/qtbase_it.qm)
I sorgenti sono quelli dei pacchetti sorgente di Debian 12 con gli stessi nomi.
TEXT

zip_file=$build/duedadi-$version-windows-x86_64.zip
setup_file=$build/duedadi-$version-windows-x86_64-setup.exe
rm -f "$zip_file" "$setup_file"
(cd "$stage" && zip -q -r -9 -X "$zip_file" duedadi)
# The installer's list of what it carries, which alone it checks and removes, and its licence page:
# Italian words on the licence, then the licence itself, in UTF-8 as NSIS reads it.
python3 "$root/packaging/windows/deploy.py" nsis "$folder" "$stage/files.nsh"
licence_page=$stage/licenza.txt
{
  printf '\xef\xbb\xbf'
  cat "$root/packaging/windows/licenza.txt" "$root/LICENSES/GPL-3.0-or-later.txt"
} >"$licence_page"
makensis -V2 -DSTAGE="$folder" -DFILES="$stage/files.nsh" -DVERSION="$version" -DICON="$icon" \
  -DLICENCE="$licence_page" -DOUTFILE="$setup_file" "$root/packaging/windows/duedadi.nsi" >/dev/null
echo "$zip_file"
echo "$setup_file"
