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

cleanup() {
  [ -n "${wm_pid:-}" ] && kill "$wm_pid" 2>/dev/null || true
  [ -n "${xvfb_pid:-}" ] && kill "$xvfb_pid" 2>/dev/null || true
  wait 2>/dev/null || true
}
trap cleanup EXIT

# waits (up to two minutes) for a command to succeed while the process given stays alive.
wait_for() {
  local pid=$1 _
  shift
  for _ in $(seq 1 1200); do
    "$@" >/dev/null 2>&1 && return 0
    kill -0 "$pid" 2>/dev/null || return 1
    sleep 0.1
  done
  return 1
}

# The window manager owns the screen once it has set its supporting-window property and listed
# what it supports, which Qt reads once, as a program connects: a suite started before that would
# run its whole course without maximising.
manager_ready() {
  xprop -root _NET_SUPPORTING_WM_CHECK | grep -q "window id" &&
    xprop -root _NET_SUPPORTED | grep -q _NET_WM_STATE_MAXIMIZED_VERT
}

# A display number of its own, drawn at random rather than the lowest free one that every suite
# started at the same moment would reach for: a server still shutting down on a number removes
# the socket of the one that has just taken it, which then nobody can reach. A display that
# cannot be reached, or whose window manager cannot, is given up for another.
wm_log=$(mktemp)
xvfb_log=$(mktemp)
ready=false
for _ in $(seq 1 10); do
  display=":$((200 + RANDOM % 9000))"
  Xvfb "$display" -screen 0 "${size}x24" -dpi "$dpi" -nolisten tcp >"$xvfb_log" 2>&1 &
  xvfb_pid=$!
  export DISPLAY=$display
  if wait_for "$xvfb_pid" xdpyinfo; then
    openbox --sm-disable >"$wm_log" 2>&1 &
    wm_pid=$!
    if wait_for "$wm_pid" manager_ready; then
      ready=true
      break
    fi
    kill "$wm_pid" 2>/dev/null || true
  fi
  kill "$xvfb_pid" 2>/dev/null || true
  wait 2>/dev/null || true
  wm_pid="" xvfb_pid=""
done
if ! $ready; then
  echo "with-display.sh: no display with a window manager came up; the last tries said:" >&2
  cat "$xvfb_log" "$wm_log" >&2
  exit 1
fi
rm -f "$wm_log" "$xvfb_log"
# Toolkits take their scale from the X resources, as on a desktop set to a larger text size.
[ "$dpi" = 96 ] || echo "Xft.dpi: $dpi" | xrdb -merge

status=0
"$@" || status=$?
kill -0 "$wm_pid" 2>/dev/null || echo "with-display.sh: the window manager ended during the run" >&2
exit $status
