#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The duedadi developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Cross-builds the engine, its tests and its benchmark for arm64 (the preset arm64, into
# build-arm64), runs the tests under qemu and the benchmark once, briefly, to show that it starts
# and throws. Needs what scripts/install-deps.sh installs (crossbuild-essential-arm64, the :arm64
# Qt and Google Benchmark, qemu-user).
set -euo pipefail
cd "$(dirname "$0")/.."
build=build-arm64
jobs=$(nproc)

cmake --preset arm64 >/dev/null
cmake --build --preset arm64 -j"$jobs"

# A build that silently fell back to the machine's own compiler would prove nothing.
for program in "$build"/bin/*; do
  [ -x "$program" ] || continue
  file -b "$program" | grep -q 'ARM aarch64' || { echo "FAIL: $program is not an arm64 program" >&2; exit 1; }
done

# Emulated, the slowest suite takes ten seconds; the preset's limit only stops a hung one.
ctest --preset arm64 -j"$jobs"
qemu-aarch64 "$build/bin/bench_lanci" --benchmark_filter='^motore/1000000/' --benchmark_min_time=0.01
