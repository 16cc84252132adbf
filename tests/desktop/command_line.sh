#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The duedadi developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The program's command line, a table of cases, as a shell gives it:
#   command_line.sh path/to/duedadi VERSION             without any display
#   command_line.sh path/to/duedadi VERSION --window    on the display in DISPLAY
# Qt's own options are Qt's, wherever they stand; the program's are Italian; anything else is
# refused with status 2. Each case waits for what it checks.
set -uo pipefail
program=$1
version=$2
mode=${3:-}
factor=${DUEDADI_TEST_TIME_FACTOR:-1}
scaled() { awk -v s="$1" -v f="$factor" 'BEGIN { printf "%d", s * f + 0.5 }'; }

passed=0
failed=0
fail() { echo "FAIL: duedadi $1" >&2; failed=$((failed + 1)); }
pass() { echo "PASS: duedadi $1"; passed=$((passed + 1)); }

# answers STATUS STREAM PATTERN ARGS...: ends with STATUS, and STREAM (out or err) matches the
# Perl pattern PATTERN as a whole text; the other stream says nothing of the options.
answers() {
  local want=$1 stream=$2 pattern=$3
  shift 3
  local out err got
  out=$(mktemp)
  err=$(mktemp)
  env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$program" "$@" >"$out" 2>"$err"
  got=$?
  local text=$out
  [ "$stream" = err ] && text=$err
  if [ "$got" != "$want" ]; then
    fail "$* ended with $got, not $want: $(cat "$out" "$err")"
  elif ! grep -Pzq -- "$pattern" "$text"; then
    fail "$* printed on std$stream: $(cat "$text")"
  elif [ "$stream" = err ] && [ -s "$out" ]; then
    fail "$* printed on stdout: $(cat "$out")"
  else
    pass "$*"
  fi
  rm -f "$out" "$err"
}

# runs ARGS...: starts on the offscreen platform and is still in its event loop, not refused,
# when stopped a while later.
runs() {
  local err
  err=$(mktemp)
  env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM \
    timeout -s TERM "$(scaled 5)" "$program" "$@" >/dev/null 2>"$err"
  local got=$?
  if [ "$got" = 124 ]; then
    pass "$* (ran until stopped)"
  else
    fail "$* ended by itself with $got: $(cat "$err")"
  fi
  rm -f "$err"
}

# opens TITLE ARGS...: on the display given only through Qt's options, the start menu opens
# under that title; closing it ends the program with status 0.
opens() {
  local title=$1 display=$DISPLAY id="" pid
  shift
  env -u DISPLAY -u QT_QPA_PLATFORM "$program" "${@//@DISPLAY@/$display}" &
  pid=$!
  for _ in $(seq 1 "$(scaled 100)"); do
    id=$(xdotool search --onlyvisible --name "^$title\$" 2>/dev/null | head -n 1 || true)
    [ -n "$id" ] && break
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
  if [ -z "$id" ]; then
    kill "$pid" 2>/dev/null
    wait "$pid"
    fail "$* opened no start menu (status $?)"
    return
  fi
  wmctrl -i -c "$id"
  wait "$pid"
  local got=$?
  if [ "$got" = 0 ]; then
    pass "$* (the menu opened and closed)"
  else
    fail "$* ended with $got after its menu closed"
  fi
}

v="^duedadi ${version//./\\.}\\n\$"
if [ "$mode" = --window ]; then
  opens Menu -platform xcb -display @DISPLAY@
  opens Menu --platform=xcb --display=@DISPLAY@ -reverse -qwindowgeometry 800x600+0+0 --adatta
  # Qt gives the first window the title of -qwindowtitle.
  opens Prova -display @DISPLAY@ -qwindowtitle Prova -style Fusion
else
  # No display is needed to ask for help or the version, whatever Qt options stand around.
  answers 0 out "$v" --version
  answers 0 out "$v" -v
  answers 0 out "$v" -platform offscreen --version
  answers 0 out "$v" --platform=offscreen -reverse --version
  answers 0 out "$v" -display :99 -version
  answers 0 out '(?s)^Uso: .*duedadi \[opzioni\].*Opzioni:.*--adatta' --help
  answers 0 out '(?s)^Uso: ' -reverse -h
  answers 0 out '(?s)^Uso: ' -qwindowgeometry 640x480 -stylesheet x.qss --help
  # Once Qt has taken its own, whatever is left must be the program's.
  answers 2 err '(?s)Argomento inatteso: «foo»\..*--help' -platform offscreen foo
  answers 2 err 'Argomento inatteso: «garbage»' -platform offscreen --adatta garbage
  answers 2 err 'Argomento inatteso: «foo»' -platform offscreen -- foo
  answers 2 err 'Argomenti inattesi: «extra», «uno»' \
    -platform offscreen -reverse -qwindowgeometry 640x480+0+0 --adatta extra uno
  answers 2 err 'Opzione sconosciuta: «adapta»' -platform offscreen --adapta
  answers 2 err 'Opzione sconosciuta: «adapta»' --platform=offscreen --adapta
  answers 2 err 'Opzione sconosciuta: «x»' -platform offscreen -x
  answers 2 err 'Valore inatteso dopo «--adatta»' -platform offscreen --adatta=si
  runs -platform offscreen
  runs --platform offscreen --adatta
  runs --platform=offscreen -reverse -qwindowgeometry 640x480+0+0
fi

echo "$passed passed, $failed failed"
[ "$failed" = 0 ]
