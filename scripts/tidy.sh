#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The duedadi developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks every source file of the build with the committed .clang-tidy and fails on any finding:
#   scripts/tidy.sh [build directory]
set -euo pipefail
cd "$(dirname "$0")/.."
dir=${1:-build}
jobs=$(nproc)
((jobs > 6)) && jobs=6

# The build's own compile commands, so that clang-tidy sees what the compiler sees.
cmake -S . -B "$dir" -DCMAKE_EXPORT_COMPILE_COMMANDS=ON >/dev/null
cmake --build "$dir" -j"$jobs" >/dev/null

# The tree's own files; what the build generates is not ours to style.
mapfile -t files < <(python3 -c '
import json, os, sys
root = os.getcwd() + "/"
build = os.path.realpath(sys.argv[1]) + "/"
for entry in json.load(open(sys.argv[1] + "/compile_commands.json")):
    f = os.path.realpath(os.path.join(entry["directory"], entry["file"]))
    if f.startswith(root) and not f.startswith(build):
        print(f)
' "$dir" | sort -u)

# The engine's throw loops write some vector instructions out in assembly, inside functions that
# GCC compiles for AVX2 or AVX-512 by attribute; clang reads such operands only for a target that
# has those registers.
isa=()
if [ "$(uname -m)" = x86_64 ]; then
  isa=(--extra-arg=-mavx512bw)
fi

report=$(mktemp)
trap 'rm -f "$report"' EXIT
printf '%s\n' "${files[@]}" |
  xargs -P "$jobs" -n 4 clang-tidy-14 -p "$dir" --quiet --extra-arg=-Wno-unknown-warning-option \
    "${isa[@]}" \
    >"$report" 2>&1 || true

if grep -E '(warning|error):' "$report" | sort -u | grep .; then
  echo "clang-tidy: findings above" >&2
  exit 1
fi
echo "clang-tidy: ${#files[@]} files, no findings"
