#!/usr/bin/env bash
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

for n in $(seq 90 190); do
  [ -e /tmp/.X11-unix/X$n ] || [ -e /tmp/.X$n-lock ] || { display=":$n"; break; }
done

Xvfb "$display" -screen 0 "${size}x24" -dpi "$dpi" -nolisten tcp >/dev/null 2>&1 &
xvfb_pid=$!
cleanup() {
  [ -n "${wm_pid:-}" ] && kill "$wm_pid" 2>/dev/null || true
  kill "$xvfb_pid" 2>/dev/null || true
  wait 2>/dev/null || true
}
trap cleanup EXIT

for _ in $(seq 1 100); do
  DISPLAY=$display xdpyinfo >/dev/null 2>&1 && break
  sleep 0.1
done
export DISPLAY=$display
[ "$dpi" = 96 ] || echo "Xft.dpi: $dpi" | xrdb -merge
openbox --sm-disable >/dev/null 2>&1 &
wm_pid=$!
sleep 0.5

status=0
"$@" || status=$?
exit $status
