#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The duedadi developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""What Windows shows of a program, read from its PE resources with Debian's pefile: its version
information in Italian, with the fields given, and an icon group whose pictures run up to 256
pixels, which the Explorer, the Start menu and the list of programs show.
    version_info.py PROGRAM.exe FIELD=VALUE...
(Debian's own Python, where python3-pefile installs.)
"""
import struct
import sys

import pefile

program = sys.argv[1]
wanted = dict(arg.split("=", 1) for arg in sys.argv[2:])
pe = pefile.PE(program)
problems = []

tables = {}
for info in getattr(pe, "FileInfo", [[]])[0]:
    if info.Key == b"StringFileInfo":
        for table in info.StringTable:
            tables[table.LangID.decode()] = {k.decode(): v.decode() for k, v in table.entries.items()}
italian = next((t for lang, t in tables.items() if lang.startswith("0410")), None)
if italian is None:
    problems.append("no Italian version information (its tables: %s)" % (", ".join(tables) or "none"))
else:
    for field, value in wanted.items():
        if italian.get(field) != value:
            problems.append("%s is %r, not %r" % (field, italian.get(field), value))

sizes = []
resources = pe.DIRECTORY_ENTRY_RESOURCE.entries if hasattr(pe, "DIRECTORY_ENTRY_RESOURCE") else []
for kind in resources:
    if kind.id != pefile.RESOURCE_TYPE["RT_GROUP_ICON"]:
        continue
    for name in kind.directory.entries:
        for language in name.directory.entries:
            data = pe.get_data(language.data.struct.OffsetToData, language.data.struct.Size)
            count = struct.unpack_from("<H", data, 4)[0]
            for i in range(count):
                width = data[6 + 14 * i]
                sizes.append(width or 256)
if not sizes:
    problems.append("no icon")
elif max(sizes) != 256 or min(sizes) > 16:
    problems.append("its icon's pictures are %s pixels wide, not 16 up to 256" % sorted(sizes))

for problem in problems:
    print("FAIL: %s: %s" % (program, problem), file=sys.stderr)
if problems:
    sys.exit(1)
print("version information: %s, icon of %s pixels" % (
    ", ".join("%s %s" % (k, italian[k]) for k in ("ProductName", "FileVersion", "CompanyName")),
    " ".join(map(str, sorted(sizes)))))
