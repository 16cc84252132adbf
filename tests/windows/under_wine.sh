#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The duedadi developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The Windows build under Wine, in a Wine prefix of its own made here and thrown away after, on the
# display scripts/with-display.sh gives: the suites through CTest, the fixed-seed counts, the
# program from the zip in real windows, and the installer and uninstaller. Every Wine step has a
# time limit, so that a hung one fails instead of stopping the run. Called by scripts/test-windows.sh:
#   under_wine.sh BUILD QT_PREFIX SCRATCH INSTALLER
set -euo pipefail

build=$1
prefix=$2
scratch=$3
setup_file=$4
here=$(cd "$(dirname "$0")" && pwd)
host=x86_64-w64-mingw32

fail() { echo "FAIL: $*" >&2; exit 1; }
# Runs a step and tells its time. Bash ignores errexit inside a command whose status is tested, as
# here: every command of a step that can fail says so itself.
timed() {
  local what=$1 start=$SECONDS status=0
  shift
  "$@" || status=$?
  echo "-- Windows: $what: $((SECONDS - start)) s"
  return $status
}

# Wine sets a Windows program's locale from the Unix one, and falls back to English where the C
# library lacks it: the Italian locale the suites run in is made here, for this run's Wine alone.
mkdir -p "$scratch/locale"
localedef -i it_IT -f UTF-8 "$scratch/locale/it_IT.UTF-8" 2>/dev/null ||
  [ -d "$scratch/locale/it_IT.UTF-8" ] || fail "could not make the it_IT.UTF-8 locale"
export LOCPATH=$scratch/locale

export WINEPREFIX=$scratch/wine WINEARCH=win64 WINEDEBUG=-all
# Wine links the prefix's Documents and the user's other folders to the home folder: one of this
# run's own, so that what the program saves there stays in it.
export HOME=$scratch/home
mkdir -p "$HOME"
# No dialog offering to install Wine's .NET and HTML engines.
export WINEDLLOVERRIDES="mscoree,mshtml="
# Wine's log goes to a file, which a failure prints.
wine_log=$scratch/wine.log
stop_wine() { timeout 60 wineserver -k >/dev/null 2>&1 || true; }
trap stop_wine EXIT

make_prefix() {
  # wineboot's status is not always 0 for a prefix it made; what it makes is checked instead.
  timeout 300 wineboot --init >>"$wine_log" 2>&1 || true
  timeout 120 wineserver -w
  [ -f "$WINEPREFIX/system.reg" ] && [ -f "$WINEPREFIX/drive_c/windows/system32/kernel32.dll" ] ||
    fail "wineboot did not make the prefix: $(tail -n 20 "$wine_log")"
  # A program that crashes ends at once, as on a test machine, instead of waiting in a dialog.
  timeout 60 wine reg add 'HKCU\Software\Wine\WineDbg' /v ShowCrashDialog /t REG_DWORD /d 0 /f \
    >>"$wine_log" 2>&1 || fail "could not turn off Wine's crash dialog"
  timeout 120 wineserver -w
}
timed "a Wine prefix of its own" make_prefix

# Wine's own services start with the first program that needs them and keep that program's output
# open until Wine ends, so that CTest would wait for a suite long finished: they are started here
# by a program that waits, its output going nowhere, until this script ends and closes its input.
mkfifo "$scratch/keep-wine"
timeout 3600 wine cmd /c pause <"$scratch/keep-wine" >/dev/null 2>&1 &
exec 9>"$scratch/keep-wine"
timeout 60 wine cmd /c exit </dev/null >/dev/null 2>&1 || fail "Wine's services did not start"

windows_path() { printf 'Z:%s' "${1//\//\\}"; }
# The suites' DLLs: Qt's and GMP's from the cache, the runtime's from MinGW.
WINEPATH="$(windows_path "$prefix/bin");$(windows_path "/usr/lib/gcc/$host/$($host-gcc-posix -dumpversion)")"
WINEPATH+=";$(windows_path "/usr/$host/lib")"
export WINEPATH
# The program draws in Qt's Fusion style on Windows as on Debian; the suites make no application
# object of the program's, so they are told.
export QT_STYLE_OVERRIDE=Fusion

# The offscreen platform reads its faces from one folder, where Debian's suites have the machine's:
# the faces the program carries, as toolkit/layout lists them.
fonts=$scratch/fonts
mkdir -p "$fonts"
sed -n 's|^ *\(/usr/share/fonts/[^ ]*\.[ot]tf\).*|\1|p' "$here/../../toolkit/layout/CMakeLists.txt" |
  xargs cp -t "$fonts"
[ "$(ls "$fonts" | wc -l)" -gt 0 ] || fail "no faces for the offscreen suites"
export QT_QPA_FONTDIR
QT_QPA_FONTDIR=$(windows_path "$fonts")

# Under Wine a suite's own output does not reach CTest: a failed suite is run again alone, with the
# command and the environment CTest gives it (the Italian locale among them), into a file, and the
# file is shown.
suite_part() { # the command or the environment CTest gives suite $1, one item a line
  (cd "$build" && ctest --show-only=json-v1 -R "^$1\$") | python3 -c '
import json, sys
test = json.load(sys.stdin)["tests"][0]
if sys.argv[1] == "command":
    items = test["command"]
else:
    items = next((p["value"] for p in test.get("properties", []) if p["name"] == "ENVIRONMENT"), [])
print("\n".join(items))' "$2"
}
run_suites() {
  local failed name command environment
  # A suite for the machine's own desktop or screen reader has no place under Wine. A suite that
  # fails runs once more, as on Debian: on a full machine Wine now and then fails to start one.
  (cd "$build" && timeout 1800 ctest --output-on-failure -j8 --timeout 300 --repeat until-pass:2 \
    -E 'desktop|screen_reader') && return 0
  failed=$(sed -n 's/^[0-9]*://p' "$build/Testing/Temporary/LastTestsFailed.log")
  for name in $failed; do
    mapfile -t command < <(suite_part "$name" command)
    mapfile -t environment < <(suite_part "$name" environment)
    [[ ${command[1]:-} == *.exe ]] || continue
    echo "== $name, run again alone:"
    (cd "$build" && env "${environment[@]}" timeout 120 "${command[@]}" -o "$scratch/$name.txt,txt" \
      >/dev/null 2>&1) || true
    grep -v '^PASS' "$scratch/$name.txt" 2>/dev/null | head -n 60 || true
  done
  return 1
}
# The steps after the suites run even when a suite failed, so that one run shows every failure.
suites=0
timed "the engine and offscreen suites" run_suites || suites=1

same_counts() {
  timeout 300 wine "$build/bin/conteggi_fissi.exe" 2>>"$wine_log" | tr -d '\r' >"$scratch/counts-windows.txt"
  [ -s "$scratch/counts-windows.txt" ] || fail "the Windows build printed no counts"
  diff "$scratch/counts-debian.txt" "$scratch/counts-windows.txt" ||
    fail "the fixed-seed counts differ between the Debian and the Windows builds"
  grep -q ' avx2 ' "$scratch/counts-windows.txt" || echo "note: this processor has no AVX2"
  echo "fixed-seed counts: $(wc -l <"$scratch/counts-windows.txt") runs, the same in both builds"
}
timed "the fixed-seed counts" same_counts

# The offscreen suites above use Qt's own file dialog, which keeps its state in the registry; the
# program, on Windows' own platform, must not.
timeout 60 wine reg delete 'HKCU\Software\QtProject' /f >/dev/null 2>&1 || true
timed "the program from the zip in real windows" \
  "$here/real_windows.sh" "$scratch/zip/duedadi/duedadi.exe" "$build/screenshots"

# The program keeps nothing of its own outside its folder: Qt's file dialog would have kept its
# state in the registry.
nothing_kept() {
  ! timeout 60 wine reg query 'HKCU\Software\QtProject' /s >"$scratch/qtproject.txt" 2>&1 ||
    fail "the program wrote Qt's settings into the registry: $(tr -d '\r' <"$scratch/qtproject.txt" | head -n 8)"
  echo "registry: nothing of the program's after its walk"
}
timed "nothing kept in the registry" nothing_kept

timed "the command line's words and a missing plugin, in boxes" \
  "$here/messages.sh" "$scratch/zip/duedadi/duedadi.exe" "$scratch"

# Windows' save dialog opened and closed 70 times in one run, as the program opens it: one thread
# for each, as Qt runs a dialog opened with open(), left the program unable to end after its 64th.
many_dialogs() {
  local status=0
  timeout 300 wine "$build/bin/save_dialog_repeats.exe" program 70 >"$scratch/dialogs.txt" \
    2>>"$wine_log" || status=$?
  [ "$status" = 0 ] && [ "$(tail -n 1 "$scratch/dialogs.txt" | tr -d '\r')" = 70 ] ||
    fail "after $(tail -n 1 "$scratch/dialogs.txt") save dialogs the program stopped (status $status)"
  echo "save dialog: opened and closed 70 times, and the program still answered and ended"
}
timed "the save dialog, 70 times" many_dialogs

timed "the installer and the uninstaller" \
  "$here/installer.sh" "$build/package" "$setup_file" "$scratch"

((suites == 0)) || fail "some of the suites failed under Wine (above)"
