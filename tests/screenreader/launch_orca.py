#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The duedadi developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Starts Debian's Orca with the arguments given, for one private test session.
Orca refuses to start while any other Orca of the same user runs anywhere on the machine, and
names its process "orca" so that others find it. Each test session has its own display, session
bus, speech server and home, so neither check means anything here: both are turned off, and
sessions run side by side without seeing each other."""
import runpy
import sys

ORCA = "/usr/bin/orca"

sys.argv = [ORCA] + sys.argv[1:]

# The log is read while Orca runs, so every line goes out as soon as it is written.
from orca import debug  # noqa: E402

_println = debug.println


def println(*args, **kwargs):
    _println(*args, **kwargs)
    if debug.debugFile:
        debug.debugFile.flush()


debug.println = println

launcher = runpy.run_path(ORCA, run_name="orca_launcher")
main = launcher["main"]
main.__globals__["otherOrcas"] = lambda: []
main.__globals__["setProcessName"] = lambda name: False
sys.exit(main())
