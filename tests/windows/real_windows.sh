#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The duedadi developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The Windows program under Wine in real windows, with Qt's Windows platform plugin, driven
# through the X server as a pupil would drive it, with screenshots of the start menu, the 36
# cases and the simulation screen after a run:
#   real_windows.sh PROGRAM.exe SCREENSHOTS    the whole walk
#   real_windows.sh --start-only PROGRAM.exe   the start menu opens, and ESCI ends the program
set -euo pipefail

start_only=0
if [ "$1" = --start-only ]; then
  start_only=1
  shift
fi
program=$1
shots=${2:-}

fail() { echo "FAIL: $*" >&2; exit 1; }
# Waits up to a minute for a visible window with exactly this title and prints its id.
wait_window() {
  local id
  for _ in $(seq 1 600); do
    id=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1 || true)
    [ -n "$id" ] && { echo "$id"; return 0; }
    sleep 0.1
  done
  return 1
}
wait_gone() {
  for _ in $(seq 1 ${2:-600}); do
    xdotool search --onlyvisible --name "^$1\$" >/dev/null 2>&1 || return 0
    sleep 0.1
  done
  return 1
}
activate() {
  xdotool windowactivate --sync "$1" >/dev/null 2>&1 || true
  for _ in $(seq 1 100); do
    [ "$(xdotool getactivewindow 2>/dev/null || true)" = "$1" ] && return 0
    sleep 0.1
  done
  return 1
}
ended() {
  for _ in $(seq 1 300); do
    kill -0 "$pid" 2>/dev/null || return 0
    sleep 0.1
  done
  return 1
}
# A screenshot once the window has painted: two shots a second apart that are the same.
shot() {
  local previous=$scratch/previous.png
  import -window root "$previous"
  for _ in $(seq 1 30); do
    sleep 1
    import -window root "$shots/$1.png"
    [ "$(compare -metric AE "$previous" "$shots/$1.png" null: 2>&1 || true)" = 0 ] && return 0
    cp "$shots/$1.png" "$previous"
  done
  fail "the screen did not settle for the screenshot $1"
}

scratch=$(mktemp -d)
timeout 600 wine "$program" >"$scratch/program.log" 2>&1 &
pid=$!
trap 'kill $pid 2>/dev/null || true; rm -rf "$scratch"' EXIT

menu=$(wait_window "Menu") || fail "the start menu did not open"
activate "$menu" || fail "the start menu is not active"
if ((start_only)); then
  # ESCI is the second in the menu's focus order.
  xdotool key Tab Return
  ended || fail "ESCI did not end the program"
  wait $pid || fail "the program ended with status $?"
  echo "the installed program started and ended"
  exit 0
fi

mkdir -p "$shots"
shot menu
xdotool key Return
dice=$(wait_window "due dadi") || fail "Enter did not open the two-dice screen"
activate "$dice" || fail "the two-dice screen is not active"
# The 36 cases: the first button of the two-dice screen.
xdotool key Return
cases=$(wait_window "Casi possibili") || fail "the possible cases did not open"
activate "$cases" || fail "the possible cases are not active"
shot casi-possibili
xdotool key Return
wait_gone "Casi possibili" || fail "TORNA did not close the possible cases"
activate "$dice" || fail "the two-dice screen is not active again"
xdotool key Tab Tab Return
simulation=$(wait_window "Simulazione") || fail "simulazione did not open the simulation screen"
activate "$simulation" || fail "the simulation screen is not active"
xdotool type --delay 50 1000
xdotool key Tab Return
shot simulazione-1000
echo "walk: the start menu, the two-dice screen, the 36 cases and a run of 1000"
activate "$menu" || fail "could not bring the menu forward before ESCI"
xdotool key Tab Return
ended || fail "ESCI did not end the program"
wait $pid || fail "the program ended with status $?"
