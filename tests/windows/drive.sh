# SPDX-FileCopyrightText: 2026 The duedadi developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Driving the program's windows through the X server, for the scripts beside this one, which
# source it: finding windows by their titles (as every real-window script does), and clicking
# controls at their designed places.

# shellcheck source=tests/support/windowtitles.sh
. "$(dirname "${BASH_SOURCE[0]}")/../support/windowtitles.sh"
# Waits up to ten seconds (or as many tenths of a second as given) for a file to be written, not
# empty.
wait_written() {
  for _ in $(seq 1 "${2:-100}"); do
    [ -s "$1" ] && return 0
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
# A click in the middle of a control, at its place in the screen's design: left, top, width and
# height in twips, 15 to a pixel at the display's 96 dots an inch and the zoom of 100 %.
click() {
  xdotool mousemove --window "$1" $((($2 + $4 / 2) / 15)) $((($3 + $5 / 2) / 15)) click 1
}
# The same in a window of the design's own size (its width and height in twips first), which Wine
# may frame itself, a window on the X server with its title bar and borders inside: its sides and
# bottom as wide as each other, and the title bar the rest of the height.
click_framed() {
  local WINDOW X Y WIDTH HEIGHT SCREEN side top
  eval "$(xdotool getwindowgeometry --shell "$1")"
  side=$(((WIDTH - $2 / 15) / 2))
  top=$((HEIGHT - $3 / 15 - side))
  xdotool mousemove --window "$1" $((side + ($4 + $6 / 2) / 15)) $((top + ($5 + $7 / 2) / 15)) click 1
}
