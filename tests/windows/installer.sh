#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The duedadi developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The installer and the uninstaller under Wine, in the prefix and on the display under_wine.sh
# gives, with an older version of the program made here from the same folder (a byte added at the
# end of every file, which Windows ignores in a program or a DLL):
#   1. the older version installed, and started from where it was installed;
#   2. while it runs, the new installer and the uninstaller, silent, end with status 2 and leave
#      every file as it was;
#   3. once it is closed, the new installer replaces every file;
#   4. the new version started from there, a run's figures saved with SALVA through Windows' own
#      dialog under the name it offers, and its page kept with STAMPA, which with no printer
#      offers a PDF instead, its bold faces embedded;
#   5. the uninstaller, as the list of programs starts it, leaves the prefix's files and registry
#      as they were before the first install, but for the two files the user saved.
#   installer.sh PACKAGE_FOLDER INSTALLER SCRATCH
# (PACKAGE_FOLDER: BUILD/package, with the folder the installer carries and what makensis read.)
set -euo pipefail

package=$1
setup_file=$2
scratch=$3
here=$(cd "$(dirname "$0")" && pwd)
. "$here/drive.sh"

fail() { echo "FAIL: $*" >&2; exit 1; }
user_folder() { # the Wine prefix's folder for a Windows known folder of the current user
  printf '%s/drive_c/users/%s/%s' "$WINEPREFIX" "$(id -un)" "$1"
}
installed=$(user_folder "AppData/Local/Programs/duedadi")
menu=$(user_folder "AppData/Roaming/Microsoft/Windows/Start Menu/Programs")
documents=$(readlink -f "$(user_folder Documents)")
key='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\duedadi'
wine_log=$scratch/wine.log

# The older version: the same folder, each file a byte longer, under version 0.9.
old=$scratch/older
rm -rf "$old"
cp -r "$package/duedadi" "$old"
find "$old" -type f -exec sh -c 'printf "\n" >>"$1"' sh {} \;
old_setup=$scratch/duedadi-0.9.0-setup.exe
python3 "$here/../../packaging/windows/deploy.py" nsis "$old" "$scratch/older-files.nsh"
makensis -V2 -DSTAGE="$old" -DFILES="$scratch/older-files.nsh" -DVERSION=0.9.0 \
  -DICON="$package/duedadi.ico" -DLICENCE="$package/licenza.txt" -DOUTFILE="$old_setup" \
  "$here/../../packaging/windows/duedadi.nsi" >/dev/null || fail "makensis could not make the older installer"

# every installed file the same as in FOLDER (and no more of them, but the uninstaller)
same_as() {
  (cd "$1" && find . -type f | sort) >"$scratch/wanted.txt"
  (cd "$installed" && find . -type f ! -path ./disinstalla.exe | sort) >"$scratch/there.txt"
  diff -q "$scratch/wanted.txt" "$scratch/there.txt" >/dev/null || return 1
  while IFS= read -r name; do
    cmp -s "$1/$name" "$installed/$name" || { echo "$name"; return 1; }
  done <"$scratch/wanted.txt"
}
pid=
trap '[ -z "$pid" ] || kill "$pid" 2>/dev/null || true' EXIT
start_installed() {
  timeout 600 wine "$installed/duedadi.exe" >"$scratch/installed.log" 2>&1 &
  pid=$!
  menu_window=$(wait_window Menu) || fail "the installed program did not open its menu"
  # Its menu drawn and settled: keys and clicks sent before may be lost.
  sleep 2
}
end_installed() {
  for _ in 1 2 3; do
    activate "$menu_window" || true
    click "$menu_window" 8760 6600 1695 855
    for _ in $(seq 1 100); do
      kill -0 "$pid" 2>/dev/null || break 2
      sleep 0.1
    done
  done
  wait "$pid" || fail "the installed program ended with status $?"
  pid=
}
wait_uninstalled() { # the uninstaller's batch file takes the uninstaller once it has ended
  for _ in $(seq 1 300); do
    [ -e "$installed" ] || return 0
    sleep 0.1
  done
  fail "the uninstaller left $(find "$installed" | head -n 5)"
}

# Windows' save dialog of this title, opened by what the third argument names, answered with
# Enter: it closes, and the file it was offered is written in Documents.
saved_with_enter() { # title, file name, what opened it
  local dialog
  dialog=$(wait_window "$1") || fail "$3 did not open Windows' save dialog «$1»"
  sleep 1
  activate "$dialog" || fail "the save dialog «$1» is not active"
  xdotool key Return
  wait_gone "$1" || fail "Enter did not close the save dialog «$1»"
  wait_written "$documents/$2" || fail "$3 and Enter wrote no \"$2\" in Documents: $(ls "$documents")"
}

state() { # what the prefix holds, files and registry, into $1
  local part
  for part in HKCU HKLM; do
    timeout 120 wine reg export "$part" "$scratch/$part.reg" /y >/dev/null 2>&1 ||
      fail "could not export $part from the registry"
  done
  python3 "$here/prefix_state.py" "$WINEPREFIX" "$scratch/HKCU.reg" "$scratch/HKLM.reg" >"$1"
}
# What the prefix holds before any install, for step 5.
state "$scratch/before.txt"

# 1.
timeout 300 wine "$old_setup" /S >>"$wine_log" 2>&1 || fail "the older version's silent install failed"
same_as "$old" >/dev/null || fail "the older version was not installed whole"
start_installed

# 2.
status=0
timeout 300 wine "$setup_file" /S >"$scratch/over-running.txt" 2>&1 || status=$?
[ "$status" = 2 ] || fail "the install over the running program ended with $status, not 2"
grep -q "Non è stato cambiato nulla" "$scratch/over-running.txt" ||
  fail "the install over the running program did not say that nothing changed: $(cat "$scratch/over-running.txt")"
changed=$(same_as "$old") || fail "the install over the running program changed ${changed:-the files}"
echo "installer: over the running program, status 2, every file as it was"
status=0
timeout 300 wine "$installed/disinstalla.exe" /S "_?=$(winepath -w "$installed")" \
  >"$scratch/uninstall-running.txt" 2>&1 || status=$?
[ "$status" = 2 ] || fail "the uninstall of the running program ended with $status, not 2"
same_as "$old" >/dev/null || fail "the uninstall of the running program removed files"
timeout 60 wine reg query "$key" >/dev/null 2>&1 || fail "the uninstall of the running program removed its list entry"
echo "uninstaller: with the program running, status 2, nothing removed"
end_installed

# 3.
timeout 300 wine "$setup_file" /S >>"$wine_log" 2>&1 || fail "the silent upgrade failed"
changed=$(same_as "$package/duedadi") || fail "the upgrade left ${changed:-files} of the older version"
[ -f "$menu/Due dadi.lnk" ] || fail "no \"Due dadi\" in the Start menu"
strings -el "$menu/Due dadi sulla LIM (adatta allo schermo).lnk" | grep -q -- "--adatta$" ||
  fail "the whiteboard entry does not start the program with --adatta"
timeout 60 wine reg query "$key" | tr -d '\r' >"$scratch/entry.txt" 2>&1 || fail "no entry in the list of installed programs"
for field in "DisplayVersion +REG_SZ +[0-9.]+$" "Publisher +REG_SZ +Gli sviluppatori di duedadi$" \
  "DisplayIcon +REG_SZ +.*duedadi\\.exe,0$" "EstimatedSize +REG_DWORD +0x[1-9a-f]" \
  "QuietUninstallString +REG_SZ +\".*disinstalla\\.exe\" /S _\\?=.*"; do
  grep -Eq "^ +$field" "$scratch/entry.txt" || fail "the list entry has no ${field%% *} as wanted: $(cat "$scratch/entry.txt")"
done
echo "installer: once it was closed, every file replaced; its list entry in Italian, with its size"

# 4. Run 1000 throws, open the chart, SALVA and Enter in Windows' dialog, STAMPA and Enter twice.
start_installed
activate "$menu_window" || fail "the menu is not active"
xdotool key Return
dice=$(wait_window "due dadi") || fail "Enter did not open the two-dice screen"
activate "$dice" || fail "the two-dice screen is not active"
xdotool key Tab Tab Return
simulation=$(wait_window Simulazione) || fail "the simulation screen did not open"
activate "$simulation" || fail "the simulation screen is not active"
xdotool type --delay 50 1000
xdotool key Tab Return
sleep 2
click "$simulation" 5640 7920 2415 375
chart=$(wait_window Grafico) || fail "GRAFICO did not open the chart"
sleep 2
offered="due dadi, 1000 lanci, $(date +%d-%m-%Y)"
# Windows' dialog would first ask whether to replace one saved before.
rm -f "$documents/$offered.csv" "$documents/$offered.pdf"
click_framed "$chart" 11880 7800 5100 7260 1575 435
saved_with_enter "Salva i risultati" "$offered.csv" SALVA
echo "SALVA: Windows' dialog saved the name it was offered, \"$offered.csv\", with one press"
activate "$chart" || fail "the chart is not active after saving"
click_framed "$chart" 11880 7800 6795 7260 1575 435
box=$(wait_window "Stampa i risultati") || fail "STAMPA with no printer said nothing"
sleep 1
activate "$box" || fail "the word on the missing printer is not active"
xdotool key Return
saved_with_enter "Salva la pagina come PDF" "$offered.pdf" "\"Salva come PDF\""
# The program says where the page went.
told=$(wait_window Stampa) || fail "no word of where the page was saved"
activate "$told" || true
xdotool key Return
wait_gone Stampa || fail "Enter did not close the word of where the page was saved"
pdffonts "$documents/$offered.pdf" >"$scratch/fonts.txt" 2>&1 || fail "pdffonts could not read the page"
awk '$1 == "LiberationSans-Bold" && $(NF - 4) == "yes" { found = 1 } END { exit !found }' \
  "$scratch/fonts.txt" ||
  fail "the page's bold face is not embedded: $(cat "$scratch/fonts.txt")"
echo "STAMPA: with no printer, said so and kept the page as \"$offered.pdf\", its bold face embedded"
# A click while Wine is still giving the chart back its focus can be lost: CHIUDI is clicked again.
for _ in 1 2 3; do
  activate "$chart" || true
  click_framed "$chart" 11880 7800 10185 7260 1575 435
  wait_gone Grafico 100 && break
done
wait_gone Grafico 1 || fail "CHIUDI did not close the chart"
activate "$menu_window" || fail "could not bring the menu forward before ESCI"
end_installed

# 5. As Windows' list of programs starts it.
quiet=$(sed -n 's/^ *QuietUninstallString *REG_SZ *//p' "$scratch/entry.txt")
[[ $quiet == *'/S _?='* ]] || fail "the list entry's silent uninstall is \"$quiet\""
timeout 300 wine "$installed/disinstalla.exe" /S "_?=$(winepath -w "$installed")" >>"$wine_log" 2>&1 ||
  fail "the silent uninstall failed"
wait_uninstalled
# The batch file that took the uninstaller goes last.
for _ in $(seq 1 50); do
  state "$scratch/after.txt"
  diff -q "$scratch/before.txt" "$scratch/after.txt" >/dev/null && break
  sleep 0.2
done
diff "$scratch/before.txt" "$scratch/after.txt" >"$scratch/left.txt" ||
  fail "the prefix is not as before the install; what differs:
$(head -n 40 "$scratch/left.txt")"
echo "uninstaller: after the program ran and saved, the prefix's files and registry as before the install"
