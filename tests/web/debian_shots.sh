#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The duedadi developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian build's windows that the page's walk compares itself with, each grabbed without the
# window manager's frame, as the page's crop of its own window is:
#   debian_shots.sh PROGRAM SHOTS     (on a display: scripts/with-display.sh --size 1280x1024)
# leaves SHOTS/casi-possibili-finestra.png.
set -euo pipefail

program=$1
shots=$2
mkdir -p "$shots"
fail() { echo "FAIL: $*" >&2; exit 1; }
# shellcheck source=tests/support/windowtitles.sh
. "$(dirname "${BASH_SOURCE[0]}")/../support/windowtitles.sh"
# A grab of the window once two a second apart are the same.
grab() {
  import -window "$1" "$shots/previous.png"
  for _ in $(seq 1 30); do
    sleep 1
    import -window "$1" "$shots/$2.png"
    if [ "$(compare -metric AE "$shots/previous.png" "$shots/$2.png" null: 2>&1 || true)" = 0 ]; then
      rm -f "$shots/previous.png"
      return 0
    fi
    cp "$shots/$2.png" "$shots/previous.png"
  done
  fail "the window did not settle for $2"
}

timeout 300 "$program" >"$shots/program.log" 2>&1 &
pid=$!
trap 'kill $pid 2>/dev/null || true' EXIT
menu=$(wait_window Menu) || fail "the start menu did not open"
xdotool windowactivate --sync "$menu" >/dev/null 2>&1 || true
sleep 1
xdotool key Return
dice=$(wait_window "due dadi") || fail "Enter did not open the two-dice screen"
xdotool windowactivate --sync "$dice" >/dev/null 2>&1 || true
sleep 1
xdotool key Return
cases=$(wait_window "Casi possibili") || fail "the possible cases did not open"
grab "$cases" casi-possibili-finestra
