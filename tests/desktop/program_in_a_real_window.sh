#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The duedadi developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The built program as a pupil meets it, driven through the X server only:
#   program_in_a_real_window.sh path/to/duedadi
set -euo pipefail
program=$1

fail() { echo "FAIL: $*" >&2; exit 1; }

# shellcheck source=tests/support/windowtitles.sh
. "$(dirname "${BASH_SOURCE[0]}")/../support/windowtitles.sh"
wait_active() {
  for _ in $(seq 1 100); do
    [ "$(xdotool getactivewindow 2>/dev/null || true)" = "$1" ] && return 0
    sleep 0.1
  done
  return 1
}
maximised() { xprop -id "$1" _NET_WM_STATE | grep -q "_NET_WM_STATE_MAXIMIZED_VERT.*_NET_WM_STATE_MAXIMIZED_HORZ\|_NET_WM_STATE_MAXIMIZED_HORZ.*_NET_WM_STATE_MAXIMIZED_VERT"; }
# Waits up to five seconds for the program to end.
ended() {
  for _ in $(seq 1 50); do
    kill -0 "$pid" 2>/dev/null || return 0
    sleep 0.1
  done
  return 1
}
count() { xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | wc -l; }

"$program" &
pid=$!
trap 'kill $pid 2>/dev/null || true' EXIT

menu=$(wait_window "Menu") || fail "the start menu did not open"
wait_active "$menu" || fail "the start menu is not active"
maximised "$menu" || fail "the start menu is not maximised"
[ "$(xprop -id "$menu" WM_CLASS)" = 'WM_CLASS(STRING) = "duedadi", "duedadi"' ] || fail "window class"

# Enter at start-up opens the two-dice screen, maximised, over the menu.
xdotool key Return
dice=$(wait_window "due dadi") || fail "Enter did not open the two-dice screen"
wait_active "$dice" || fail "the two-dice screen is not active"
maximised "$dice" || fail "the two-dice screen is not maximised"

# The menu brought forward again, its button brings the same screen forward: still one copy.
xdotool windowactivate --sync "$menu"
wait_active "$menu" || fail "could not bring the menu forward"
xdotool key Return
wait_active "$dice" || fail "the open two-dice screen was not brought forward"
[ "$(count "due dadi")" = 1 ] || fail "a second two-dice screen opened"

# The window system's close control is the back button.
wmctrl -i -c "$dice"
wait_gone "due dadi" || fail "closing the two-dice screen left it open"
wait_active "$menu" || fail "the menu is not active after the two-dice screen closed"

# Several screens open, then ESCI: the whole program ends at once.
xdotool key Return
dice=$(wait_window "due dadi") || fail "the two-dice screen did not open again"
wait_active "$dice" || fail "the two-dice screen is not active again"
xdotool key Tab Tab Return
wait_window "Simulazione" >/dev/null || fail "simulazione did not open the simulation screen"
xdotool windowactivate --sync "$menu"
wait_active "$menu" || fail "could not bring the menu forward before ESCI"
xdotool key Tab Return
ended || fail "ESCI did not end the program"
wait $pid || fail "the program ended with status $?"

# Closing the last window through the window system also ends the program: none runs unseen.
"$program" &
pid=$!
menu=$(wait_window "Menu") || fail "the start menu did not open the second time"
wmctrl -i -c "$menu"
ended || fail "the program went on with no window left"
wait $pid || fail "the program ended with status $? after its last window closed"
trap - EXIT
echo "1 passed, 0 failed"
