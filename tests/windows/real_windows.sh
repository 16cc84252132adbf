#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The duedadi developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The program in real windows, driven through the X server as a pupil would drive it, with
# screenshots of the start menu, the 36 cases, the simulation screen after a run of 1000 and one
# of 10⁹, and the chart. A PROGRAM.exe is the Windows build, run under Wine with Qt's Windows
# platform plugin; any other PROGRAM is the Debian build, walked the same way so that the two sets
# of screenshots can be laid side by side (tests/windows/same_places.py):
#   real_windows.sh PROGRAM SCREENSHOTS        the whole walk
#   real_windows.sh --start-only PROGRAM.exe   the start menu opens, and ESCI ends the program
# The run of 10⁹ is kept by the chart's SALVA as a file for a spreadsheet, whose counts are checked;
# a copy of it is left beside the screenshots.
set -euo pipefail

start_only=0
if [ "$1" = --start-only ]; then
  start_only=1
  shift
fi
program=$1
shots=${2:-}
runner=()
[[ $program == *.exe ]] && runner=(wine)

fail() { echo "FAIL: $*" >&2; exit 1; }
. "$(dirname "$0")/drive.sh"
ended() {
  for _ in $(seq 1 "${1:-300}"); do
    kill -0 "$pid" 2>/dev/null || return 0
    sleep 0.1
  done
  return 1
}
# A screenshot once the window has painted: two shots a second apart that are the same, waited
# for up to 30 seconds or as many as given.
shot() {
  local previous=$scratch/previous.png
  import -window root "$previous"
  for _ in $(seq 1 "${2:-30}"); do
    sleep 1
    import -window root "$shots/$1.png"
    [ "$(compare -metric AE "$previous" "$shots/$1.png" null: 2>&1 || true)" = 0 ] && return 0
    cp "$shots/$1.png" "$previous"
  done
  fail "the screen did not settle for the screenshot $1"
}
# Waits (up to 30 seconds) for two grabs of the screen a second apart to be the same.
settled() {
  import -window root "$scratch/before.png"
  for _ in $(seq 1 30); do
    sleep 1
    import -window root "$scratch/after.png"
    [ "$(compare -metric AE "$scratch/before.png" "$scratch/after.png" null: 2>&1 || true)" = 0 ] &&
      return 0
    mv "$scratch/after.png" "$scratch/before.png"
  done
  return 1
}
# The name of a file of this machine as the program asks for it: Wine's Z: drive is the root.
file_name() {
  if ((${#runner[@]})); then
    printf 'Z:%s' "${1//\//\\}"
  else
    printf '%s' "$1"
  fi
}

scratch=$(mktemp -d)
timeout 600 "${runner[@]}" "$program" >"$scratch/program.log" 2>&1 &
pid=$!
trap 'kill $pid 2>/dev/null || true; rm -rf "$scratch"' EXIT

menu=$(wait_window "Menu") || fail "the start menu did not open"
activate "$menu" || fail "the start menu is not active"
if ((start_only)); then
  # Keys sent while the menu is still being drawn can be lost, so ESCI is clicked once the screen
  # has settled, and clicked again should the program still be running.
  settled || fail "the start menu did not settle"
  for _ in 1 2 3; do
    click "$menu" 8760 6600 1695 855
    ended 100 && break
  done
  ended 1 || fail "ESCI did not end the program"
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

# "SCEGLI ANCORA IL NUMERO DI LANCI" empties n and hands it back; Enter starts the run of 10⁹.
click "$simulation" 480 7680 3975 495
xdotool type --delay 50 1000000000
xdotool key Return
# The screen stands still once the run is over: its progress moves while it goes on, for some
# seconds on a processor without AVX2.
shot simulazione-1000000000 300
# "GRAFICO", then "SALVA" on the chart, and the counts as a file for a spreadsheet.
click "$simulation" 5640 7920 2415 375
chart=$(wait_window "Grafico") || fail "GRAFICO did not open the chart"
activate "$chart" || fail "the chart is not active"
shot grafico
click_framed "$chart" 11880 7800 5100 7260 1575 435
dialog=$(wait_window "Salva i risultati") || fail "SALVA did not open the save dialog"
activate "$dialog" || fail "the save dialog is not active"
saved=$scratch/conteggi.csv
xdotool key End shift+Home
xdotool type --delay 20 "$(file_name "$saved")"
xdotool key Return
wait_gone "Salva i risultati" || fail "the save dialog did not close"
wait_written "$saved" 300 || fail "SALVA wrote no file ($(tail -n 5 "$scratch/program.log"))"
cp "$saved" "$shots/conteggi-1000000000.csv"
python3 - "$saved" <<'PY' || fail "the counts of the run of 10⁹ do not hold up"
import math, sys
# Italian spreadsheet form: UTF-8 with a byte-order mark, CRLF, semicolons between the fields.
text = open(sys.argv[1], "rb").read().decode("utf-8-sig")
rows = [line.split(";") for line in text.split("\r\n") if line]
# The table of the sums: the rows under its heading, up to the first that is not one of them.
first = next((i + 1 for i, r in enumerate(rows) if r[0] == "somma"), len(rows))
counts = {}
for r in rows[first:]:
    if len(r) < 2 or not r[0].isdigit() or not r[1].isdigit():
        break
    counts[int(r[0])] = int(r[1])
fields = {r[0]: r[1] for r in rows if len(r) >= 2}
n = 10**9
problems = []
if sorted(counts) != list(range(2, 13)):
    problems.append("the sums in the file are %s, not 2 to 12" % sorted(counts))
if sum(counts.values()) != n:
    problems.append("the counts add up to %d, not %d" % (sum(counts.values()), n))
if fields.get("numero di lanci") != str(n) or fields.get("lanci fatti") != str(n):
    problems.append("the run is of %s throws with %s made" % (fields.get("numero di lanci"),
                                                               fields.get("lanci fatti")))
# A fair pair of dice: each sum within six standard deviations of what its probability gives,
# which a working engine misses once in some hundred million runs.
for s, count in sorted(counts.items()):
    p = (6 - abs(s - 7)) / 36
    if abs(count - n * p) > 6 * math.sqrt(n * p * (1 - p)):
        problems.append("the sum %d came out %d times, where %.0f are expected" % (s, count, n * p))
for problem in problems:
    print("FAIL: " + problem, file=sys.stderr)
sys.exit(1 if problems else 0)
PY
# "CHIUDI" closes the chart and the simulation screen is there again.
activate "$chart" || fail "the chart is not active after saving"
click_framed "$chart" 11880 7800 10185 7260 1575 435
wait_gone "Grafico" || fail "CHIUDI did not close the chart"
echo "walk: a run of 10⁹, its counts saved from the chart and checked, the chart closed"

activate "$menu" || fail "could not bring the menu forward before ESCI"
xdotool key Tab Return
ended || fail "ESCI did not end the program"
wait $pid || fail "the program ended with status $?"
