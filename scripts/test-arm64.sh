#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The duedadi developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Cross-builds the engine, its tests and its benchmark for arm64, runs the tests under qemu and the
# benchmark once, briefly, to show that it starts and throws. Needs what scripts/install-deps.sh
# installs (crossbuild-essential-arm64, the :arm64 Qt and Google Benchmark, qemu-user).
#   scripts/test-arm64.sh [build dir]    (default build-arm64)
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build-arm64}
jobs=$(nproc)

cmake -S "$root" -B "$build" --toolchain "$root/cmake/aarch64-linux-gnu.cmake" \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo -DDUEDADI_ENGINE_ONLY=ON -DDUEDADI_WERROR=ON >/dev/null
cmake --build "$build" -j"$jobs"

# A build that silently fell back to the machine's own compiler would prove nothing.
for program in "$build"/bench/bench_lanci "$build"/tests/engine/*_tests; do
  [ -x "$program" ] || continue
  file -b "$program" | grep -q 'ARM aarch64' || { echo "FAIL: $program is not an arm64 program" >&2; exit 1; }
done

# Emulated, the slowest suite takes ten seconds; the limit only stops a hung one.
(cd "$build" && ctest --output-on-failure -j"$jobs" --timeout 300)
qemu-aarch64 "$build/bench/bench_lanci" --benchmark_filter='^motore/1000000/' --benchmark_min_time=0.01
