#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The duedadi developers
# SPDX-License-Identifier: GPL-3.0-or-later
# A program started from a folder that holds libraries named after its dependencies loads none of
# them: copies of a library that leaves a mark when loaded, one per library the program needs.
#   current_folder.sh PROGRAM MARKING_LIBRARY
set -euo pipefail
program=$1
marking=$2

fail() { echo "FAIL: $*" >&2; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# readelf speaks the locale's language; its English words are what is parsed.
mapfile -t needed < <(LC_ALL=C readelf -d -W "$program" | sed -n 's/.*(NEEDED).*Shared library: \[\(.*\)\]/\1/p')
[ ${#needed[@]} -gt 0 ] || fail "$program needs no library"
for library in "${needed[@]}"; do
  cp "$marking" "$work/$library"
done
cd "$work"

# The mark works: the library loaded on purpose leaves it. A sanitized program wants its own
# runtime first and is told not to mind.
ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}verify_asan_link_order=0 LD_PRELOAD="./${needed[0]}" \
  env -u DISPLAY "$program" --version >/dev/null
[ -e loaded-from-current-folder ] || fail "the marking library leaves no mark when loaded"
rm loaded-from-current-folder

out=$(LD_DEBUG=libs env -u DISPLAY "$program" --version 2>debug.log) || fail "--version failed: $(cat debug.log)"
[[ "$out" == "duedadi "* ]] || fail "--version said $out"
[ ! -e loaded-from-current-folder ] || fail "a library of the current folder was loaded"
# Nor even tried: the loader names every file it looks at.
if grep -E "trying file=(\./|$work/|[^/])" debug.log; then
  fail "the loader looked in the current folder"
fi
grep -q "trying file=/" debug.log || fail "LD_DEBUG showed no search at all"
echo "${#needed[@]} dependencies, none taken from the current folder"
