#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The duedadi developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, checks that every file states its licence, then builds with warnings as
# errors and runs every test twice: once as shipped (the packaging checks, lintian among them,
# included), once with AddressSanitizer and UndefinedBehaviorSanitizer. Then the engine is built for
# arm64 and tested under qemu, and last comes a short fixed run of the fuzz target.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh

jobs=$(nproc)
run_suites() {
  local dir=$1
  shift
  cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DDUEDADI_WERROR=ON "$@" >/dev/null
  cmake --build "$dir" -j"$jobs"
  (cd "$dir" && ctest --output-on-failure -j"$jobs")
}

echo "== licence and copyright of every file"
reuse lint
echo "== build and tests"
run_suites build
scripts/tidy.sh build
echo "== build and tests with AddressSanitizer and UndefinedBehaviorSanitizer"
# The benchmarks measure the shipped build, not this one.
run_suites build-asan -DDUEDADI_SANITIZE=ON -DCMAKE_DISABLE_FIND_PACKAGE_benchmark=ON
echo "== the engine built for arm64, its tests run under qemu"
scripts/test-arm64.sh
echo "== fuzzing the reading of the number of throws"
scripts/run-fuzz.sh
