# SPDX-FileCopyrightText: 2026 The duedadi developers
# SPDX-License-Identifier: GPL-3.0-or-later
# shellcheck shell=bash
# Finding the program's windows through the X server by their titles, for the scripts that drive
# the real windows (on Debian, under Wine, beside the page), which source it.

# Waits up to a minute (or as many tenths of a second as given) for a visible window with exactly
# this title and prints its id.
wait_window() {
  local id
  for _ in $(seq 1 "${2:-600}"); do
    id=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1 || true)
    [ -n "$id" ] && { echo "$id"; return 0; }
    sleep 0.1
  done
  return 1
}
wait_gone() {
  for _ in $(seq 1 "${2:-600}"); do
    xdotool search --onlyvisible --name "^$1\$" >/dev/null 2>&1 || return 0
    sleep 0.1
  done
  return 1
}
