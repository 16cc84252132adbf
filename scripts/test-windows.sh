#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The duedadi developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Windows zip and installer (scripts/build-windows.sh), checks what they carry, and
# runs the Windows build under Wine on a private display: the engine suites and the offscreen
# widget suites, the program in real windows, and the installer with its uninstaller. The
# machine's own build of the program gives what Windows must match: the counts of fixed-seed runs
# and the screenshots of the same walk (left in BUILD/screenshots and BUILD/screenshots-debian).
#   scripts/test-windows.sh [BUILD]    (default build-windows)
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build=$(realpath -m "${1:-$root/build-windows}")
host=x86_64-w64-mingw32

fail() { echo "FAIL: $*" >&2; exit 1; }
# timed WHAT COMMAND...: runs a step, stopping it at its first failure, and prints its time.
timed() {
  local what=$1 start=$SECONDS status
  shift
  # In a subshell of its own, so that a failure stops the step even where its status is tested.
  set +e
  (
    set -e
    "$@"
  )
  status=$?
  set -e
  echo "-- $what: $((SECONDS - start)) s"
  return $status
}

mkdir -p "$build"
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
  # Qt's dialogs speak Italian from the words beside the program, the same as Debian's.
  cmp -s "$folder/translations/qtbase_it.qm" /usr/share/qt6/translations/qtbase_it.qm ||
    fail "the zip does not carry Qt's Italian words as translations/qtbase_it.qm"
  for part in qt qt-charts gmp mingw-w64-common gcc-mingw-w64-base fonts-liberation fonts-cherrybomb \
    fonts-adf-romande fonts-quattrocento qt6-translations-l10n; do
    [ -s "$folder/licences/$part/copyright" ] || fail "the zip carries no copyright of $part"
  done
  [ -s "$folder/licences/duedadi-GPL-3.0-or-later.txt" ] || fail "the zip carries no licence of its own"
  file -b "$setup_file" | grep -q '^PE32+ executable (GUI) x86-64' || fail "the installer is not a 64-bit Windows program"
  # What Windows shows of the program and of its installer, read from their resources.
  local version
  version=$(sed -n 's/^project(duedadi VERSION \([0-9.]*\).*/\1/p' "$root/CMakeLists.txt")
  "$root/tests/windows/version_info.py" "$folder/duedadi.exe" ProductName="Due dadi" \
    FileVersion="$version" ProductVersion="$version" OriginalFilename=duedadi.exe \
    CompanyName="Gli sviluppatori di duedadi" \
    FileDescription="Due dadi: una lezione di probabilità sul lancio di due dadi"
  "$root/tests/windows/version_info.py" "$setup_file" ProductName="Due dadi" ProductVersion="$version" \
    CompanyName="Gli sviluppatori di duedadi"
}
timed "Windows: what the zip and the installer carry" check_packages

# The machine's own build of the program, for what the Windows build must match: the counts of
# fixed-seed runs, and the screenshots of the same walk in real windows.
native=$build/native
jobs=${DUEDADI_WINDOWS_JOBS:-8}
debian_shots=$build/screenshots-debian
debian_side() {
  cmake -S "$root" -B "$native" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_DISABLE_FIND_PACKAGE_benchmark=ON >/dev/null
  cmake --build "$native" --parallel "$jobs" --target conteggi_fissi duedadi duedadi_charts >/dev/null
  "$native/bin/conteggi_fissi" >"$scratch/counts-debian.txt"
  rm -rf "$debian_shots"
  "$root/scripts/with-display.sh" --size 1280x1024 \
    "$root/tests/windows/real_windows.sh" "$native/bin/duedadi" "$debian_shots"
}
timed "Windows: the Debian build's fixed-seed counts and walk in real windows" debian_side

# The later checks run after a failure under Wine, so that one run shows every failure.
status=0
rm -rf "$build/screenshots"
timed "Windows: under Wine" "$root/scripts/with-display.sh" --size 1280x1024 \
  "$root/tests/windows/under_wine.sh" "$build" "$prefix" "$scratch" "$setup_file" || status=1

# The walk's screenshots of the Windows build beside the Debian build's: the same shapes in the
# same places, whatever the hinting of the faces or the numbers of the runs. The chart's is left
# for looking at: its plots are laid out by Qt Charts from the widths of their labels, which the
# two builds of it measure differently.
timed "Windows: the screenshots beside Debian's" python3 "$root/tests/windows/same_places.py" \
  "$debian_shots" "$build/screenshots" menu casi-possibili simulazione-1000 simulazione-1000000000 ||
  status=1
exit $status
