#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The duedadi developers
# SPDX-License-Identifier: GPL-3.0-or-later
r"""What a Wine prefix holds, one line an item, sorted, for two states of it to be compared:
every file and folder under drive_c (links not followed: the user's own folders are links out of
it) with its size, and every registry key and value of the exports given (`wine reg export`: the
prefix's own .reg files are written by Wine some time after a change). Left out are what Wine
itself writes: the value "DriverDateData", anew whenever it starts its display driver, and the key
HKEY_CURRENT_USER\Console, where its console keeps its defaults once a first console window opens
(the uninstaller's hidden command prompt; every Windows has that key), and the values of
HKEY_CURRENT_USER\Software\Wine\MenuFiles, Wine's record of the menu entries of the Unix desktop
it makes for Start-menu entries (in the run's own home folder), which it never takes back.
    prefix_state.py WINEPREFIX EXPORT.reg... > STATE
"""
import os
import pathlib
import sys

prefix = pathlib.Path(sys.argv[1])
lines = []
drive = prefix / "drive_c"
for folder, dirs, files in os.walk(drive):
    for name in dirs + files:
        path = pathlib.Path(folder) / name
        relative = path.relative_to(drive).as_posix()
        if path.is_symlink():
            lines.append("link C:/%s" % relative)
        elif path.is_dir():
            lines.append("folder C:/%s" % relative)
        else:
            lines.append("file C:/%s %d" % (relative, path.stat().st_size))

WINES_OWN_KEY = "[HKEY_CURRENT_USER\\Console]"
WINES_OWN_RECORD = "[HKEY_CURRENT_USER\\Software\\Wine\\MenuFiles]"
WINES_OWN_VALUE = '"DriverDateData"='
for export in sys.argv[2:]:
    key = None
    pending = ""
    for raw in pathlib.Path(export).read_text(encoding="utf-16").splitlines():
        line = pending + raw.strip()
        pending = ""
        if line.endswith("\\") and not line.startswith("["):
            pending = line[:-1]
            continue
        if line.startswith("["):
            key = line
            if key not in (WINES_OWN_KEY, WINES_OWN_RECORD):
                lines.append("key %s" % key)
        elif key and key not in (WINES_OWN_KEY, WINES_OWN_RECORD) and line and not line.startswith(
                (WINES_OWN_VALUE, ";")):
            lines.append("value %s %s" % (key, line))

print("\n".join(sorted(lines)))
