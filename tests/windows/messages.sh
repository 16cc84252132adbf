#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The duedadi developers
# SPDX-License-Identifier: GPL-3.0-or-later
# What the program says on Windows where no terminal shows its output, under Wine on the display
# under_wine.sh gives: a refused option and the help in a box titled "Due dadi", dismissed with
# Enter, after which the program ends with the command line's status; and, from a copy of the zip's
# folder without platforms\qwindows.dll, the Italian word that it is missing, in a plain Windows
# box, before Qt would have said so in English.
#   messages.sh PROGRAM.exe SCRATCH
set -euo pipefail

program=$1
scratch=$2
. "$(dirname "$0")/drive.sh"
fail() { echo "FAIL: $*" >&2; exit 1; }

# says WANTED_STATUS ARGUMENTS...: a box titled "Due dadi" appears, Enter closes it, and the
# program ends with WANTED_STATUS.
says() {
  local want=$1 box status=0
  shift
  timeout 120 wine "$program" "$@" >"$scratch/says.log" 2>&1 &
  local pid=$!
  box=$(wait_window "Due dadi") || { kill "$pid" 2>/dev/null; fail "duedadi $* showed no box"; }
  sleep 1
  activate "$box" || true
  xdotool key Return
  wait "$pid" || status=$?
  [ "$status" = "$want" ] || fail "duedadi $* ended with $status after its box, not $want"
}

says 2 --adata
grep -q "Opzione sconosciuta: «adata»" "$scratch/says.log" || fail "--adata was not refused in Italian"
says 0 --help
says 0 --version
echo "command line: a refused option, the help and the version each shown in a box"

# A copy of the folder without the platform plugin.
copy=$scratch/senza-piattaforma
rm -rf "$copy"
cp -r "$(dirname "$program")" "$copy"
rm "$copy/platforms/qwindows.dll"
program=$copy/duedadi.exe
says 1
echo "without platforms\\qwindows.dll: an Italian word in a Windows box, and status 1"
