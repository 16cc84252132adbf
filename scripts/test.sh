#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The duedadi developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, then builds and runs every test twice: once as shipped, once with
# AddressSanitizer and UndefinedBehaviorSanitizer; last, a short fixed run of the fuzz target.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh

jobs=$(nproc)
run_suites() {
  local dir=$1
  shift
  cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
  cmake --build "$dir" -j"$jobs"
  (cd "$dir" && ctest --output-on-failure -j"$jobs")
}

echo "== build and tests"
run_suites build
scripts/tidy.sh build
echo "== build and tests with AddressSanitizer and UndefinedBehaviorSanitizer"
run_suites build-asan -DDUEDADI_SANITIZE=ON -DDUEDADI_BENCHMARKS=OFF
if [ -x scripts/run-fuzz.sh ]; then
  echo "== fuzzing the reading of the number of throws"
  scripts/run-fuzz.sh
fi
