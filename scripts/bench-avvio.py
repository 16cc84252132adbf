#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The duedadi developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Start-up to the first painted window, side by side: the programs take turns, round after round,
# so that the load of a shared machine falls on all of them alike. Medians and ratios to the first,
# of the wall clock and of the processor time.
#   bench-avvio.py ROUNDS PROGRAM...
import resource
import statistics
import subprocess
import sys
import time

rounds = int(sys.argv[1])
programs = sys.argv[2:]
times = {p: [] for p in programs}
cpu = {p: [] for p in programs}
for r in range(rounds + 3):
    for p in programs:
        before = resource.getrusage(resource.RUSAGE_CHILDREN)
        start = time.perf_counter()
        subprocess.run([p], check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        wall = time.perf_counter() - start
        after = resource.getrusage(resource.RUSAGE_CHILDREN)
        if r >= 3:  # the first rounds warm the caches
            times[p].append(wall)
            cpu[p].append(after.ru_utime + after.ru_stime - before.ru_utime - before.ru_stime)
# Processor time (user and system) is less disturbed by other work than the wall clock.
for name, series in (("wall", times), ("cpu", cpu)):
    base = statistics.median(series[programs[0]])
    for p in programs:
        m = statistics.median(series[p])
        q = statistics.quantiles(series[p], n=4)
        print(f"{name} {p}: median {m * 1000:.1f} ms "
              f"(quartiles {q[0] * 1000:.1f}-{q[2] * 1000:.1f}), {m / base:.2f} x")
