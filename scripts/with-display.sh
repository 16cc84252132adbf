#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The duedadi developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a command on a private X display with a window manager, as a desktop would give it:
#   scripts/with-display.sh [--size WxH] [--dpi N] command args...
# Maximising, activation and keyboard focus only behave under a window manager.
set -euo pipefail

size=1280x1024
dpi=96
while [[ $# -gt 0 ]]; do
  case "$1" in
    --size) size=$2; shift 2 ;;
    --dpi) dpi=$2; shift 2 ;;
    *) break ;;
  esac
done

# Xvfb picks a free display itself and tells us which, so that suites can run side by side.
fifo=$(mktemp -u)
mkfifo "$fifo"
Xvfb -displayfd 3 -screen 0 "${size}x24" -dpi "$dpi" -nolisten tcp 3>"$fifo" >/dev/null 2>&1 &
xvfb_pid=$!
read -r number <"$fifo"
rm -f "$fifo"
display=":$number"
cleanup() {
  [ -n "${wm_pid:-}" ] && kill "$wm_pid" 2>/dev/null || true
  kill "$xvfb_pid" 2>/dev/null || true
  wait 2>/dev/null || true
}
trap cleanup EXIT

export DISPLAY=$display
wm_log=$(mktemp)
openbox --sm-disable >"$wm_log" 2>&1 &
wm_pid=$!
# The window manager owns the screen once it has set its supporting-window property. Qt reads what
# the manager supports once, as the program connects: a suite started before it would run its
# whole course without maximising, so it waits as long as a busy, freshly set-up machine needs
# (the first start there can build font caches) and stops with the reason if it never comes.
wm_ready=false
for _ in $(seq 1 1200); do
  # Qt takes the list of what the manager supports, so that list is waited for too.
  if xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id" &&
    xprop -root _NET_SUPPORTED 2>/dev/null | grep -q _NET_WM_STATE_MAXIMIZED_VERT; then
    wm_ready=true
    break
  fi
  kill -0 "$wm_pid" 2>/dev/null || break
  sleep 0.1
done
if ! $wm_ready; then
  echo "with-display.sh: the window manager did not come up on $display" >&2
  cat "$wm_log" >&2
  exit 1
fi
rm -f "$wm_log"
# Toolkits take their scale from the X resources, as on a desktop set to a larger text size.
[ "$dpi" = 96 ] || echo "Xft.dpi: $dpi" | xrdb -merge

status=0
"$@" || status=$?
kill -0 "$wm_pid" 2>/dev/null || echo "with-display.sh: the window manager ended during the run" >&2
exit $status
