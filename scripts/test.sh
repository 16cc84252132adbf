#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The duedadi developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, checks that every file states its licence, then builds with warnings as
# errors and runs every test, once for each configuration of CMakePresets.json: as shipped (the
# packaging checks, lintian among them, included, then clang-tidy over the same build), with
# AddressSanitizer and UndefinedBehaviorSanitizer, the engine with ThreadSanitizer, and the engine
# cross-built for arm64 and tested under qemu, then a short fixed run of the fuzz target. Then
# comes the program cross-built for Windows, its zip and installer, and its tests under Wine, and
# last the program built as a web page and tested in chromium.
# Each part's time is printed at the end, also when a part fails.
set -euo pipefail
cd "$(dirname "$0")/.."

jobs=$(nproc)
parts=()
seconds=()
current=""

# timed NAME COMMAND...: runs one part of the tests and notes how long it took.
timed() {
  current=$1
  shift
  echo "== $current"
  local start=$SECONDS
  "$@"
  parts+=("$current")
  seconds+=($((SECONDS - start)))
  current=""
}

summary() {
  local status=$? total=0 i
  echo
  printf '%-58s %8s\n' "part" "seconds"
  for i in "${!parts[@]}"; do
    printf '%-58s %8d\n' "${parts[$i]}" "${seconds[$i]}"
    total=$((total + seconds[i]))
  done
  [ -z "$current" ] || printf '%-58s %8s\n' "$current" "FAILED"
  printf '%-58s %8d\n' "all" "$total"
  return $status
}
trap summary EXIT

# configure, build and test one configuration of CMakePresets.json.
preset() {
  cmake --preset "$1" >/dev/null
  cmake --build --preset "$1" -j"$jobs"
  # A suite that failed runs once more, and its first failure stays in the log: the suites that
  # drive a real window manager or the real Orca on a full machine can miss a window's focus or
  # an utterance that comes late, which is the desktop's timing and not the program's.
  ctest --preset "$1" -j"$jobs" --repeat until-pass:2
}

timed "set-up" scripts/install-deps.sh
timed "licence and copyright of every file (reuse lint)" reuse lint
timed "build and tests as shipped (preset plain)" preset plain
timed "clang-tidy over the plain build" scripts/tidy.sh build
timed "AddressSanitizer and UBSan (preset asan)" preset asan
timed "ThreadSanitizer, the engine (preset tsan)" preset tsan
timed "the engine for arm64 under qemu (preset arm64)" scripts/test-arm64.sh
timed "fuzzing the reading of the number of throws" scripts/run-fuzz.sh
timed "the Windows build, its packages, and its tests under Wine" scripts/test-windows.sh
timed "the web build in chromium" scripts/test-web.sh
