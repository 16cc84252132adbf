#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The duedadi developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Windows zip and installer (scripts/build-windows.sh), checks what they carry, and
# runs the Windows build under Wine on a private display: the engine suites and the offscreen
# widget suites, the program in real windows, and the installer with its uninstaller.
#   scripts/test-windows.sh [BUILD]    (default build-windows)
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build=$(realpath -m "${1:-$root/build-windows}")
host=x86_64-w64-mingw32

fail() { echo "FAIL: $*" >&2; exit 1; }
timed() {
  local what=$1 start=$SECONDS
  shift
  "$@"
  echo "-- $what: $((SECONDS - start)) s"
}

packages=$build/packages.txt
timed "Windows: Qt, GMP and the program built, zip and installer made" \
  bash -c '"$1" "$2" >"$3"' sh "$root/scripts/build-windows.sh" "$build" "$packages"
zip_file=$(sed -n 1p "$packages")
setup_file=$(sed -n 2p "$packages")
prefix=$("$root/scripts/build-windows-qt.sh" --name-only)

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

check_packages() {
  unzip -q "$zip_file" -d "$scratch/zip"
  local folder=$scratch/zip/duedadi binary count=0
  [ -f "$folder/duedadi.exe" ] && [ -f "$folder/duedadi_charts.dll" ] || fail "the zip lacks the program or its plugin"
  while IFS= read -r -d '' binary; do
    file -b "$binary" | grep -q '^PE32+ executable (\(GUI\|DLL\|console\)).* x86-64' ||
      fail "${binary#"$folder"/} is not a 64-bit Windows program or DLL: $(file -b "$binary")"
    count=$((count + 1))
  done < <(find "$folder" -iname '*.exe' -print0 -o -iname '*.dll' -print0)
  echo "file: the $count programs and DLLs of the zip are PE32+ x86-64"
  python3 "$root/packaging/windows/deploy.py" check "$folder"
  for part in qt qt-charts gmp mingw-w64-common gcc-mingw-w64-base fonts-liberation fonts-cherrybomb \
    fonts-adf-romande fonts-quattrocento; do
    [ -s "$folder/licences/$part/copyright" ] || fail "the zip carries no copyright of $part"
  done
  [ -s "$folder/licences/duedadi-GPL-3.0-or-later.txt" ] || fail "the zip carries no licence of its own"
  file -b "$setup_file" | grep -q '^PE32+ executable (GUI) x86-64' || fail "the installer is not a 64-bit Windows program"
}
timed "Windows: what the zip and the installer carry" check_packages

# The counts of fixed-seed runs, from the machine's own build of the engine and from Windows'.
native=$build/native-engine
counts_native() {
  cmake -S "$root" -B "$native" -G Ninja -DDUEDADI_ENGINE_ONLY=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_DISABLE_FIND_PACKAGE_benchmark=ON >/dev/null
  cmake --build "$native" --target conteggi_fissi >/dev/null
  "$native/bin/conteggi_fissi" >"$scratch/counts-debian.txt"
}
timed "Windows: the fixed-seed counts of the machine's own build" counts_native

timed "Windows: under Wine" "$root/scripts/with-display.sh" --size 1280x1024 \
  "$root/tests/windows/under_wine.sh" "$build" "$prefix" "$scratch" "$setup_file"
