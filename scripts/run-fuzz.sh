#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The duedadi developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the fuzz target of the reading of n with clang and runs it a fixed number of times from
# the committed seeds. Exits non-zero on any crash or failed check.
#   scripts/run-fuzz.sh [runs]    (default 200000)
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build=$root/build-fuzz
runs=${1:-200000}

cmake -S "$root/tests/fuzz/project" -B "$build" -G "Unix Makefiles" \
  -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=Debug >/dev/null
cmake --build "$build" -j"$(nproc)"

# New inputs go to a scratch corpus; the committed seeds are only read.
work=$build/corpus
mkdir -p "$work"
# A crashing input is kept in the build folder, never in the work tree.
"$build/fuzz_letturalanci" -runs="$runs" -max_len=128 -seed=1 -artifact_prefix="$build/" \
  "$work" "$root/tests/fuzz/corpus"
