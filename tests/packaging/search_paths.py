#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The duedadi developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Where the binaries of a tree send the dynamic loader, and what build paths they carry:
    search_paths.py runpath TREE FORBIDDEN...   every program and shared object of TREE: no RUNPATH
                                                or RPATH entry that is empty or "." (both read as
                                                the current folder), relative but not to $ORIGIN,
                                                or under one of the FORBIDDEN folders
    search_paths.py strings TREE FORBIDDEN...   no file of TREE, decompressed if gzipped, holds a
                                                FORBIDDEN folder's path among its strings
    Folders named --skip DIR before TREE are left out."""
import gzip
import os
import re
import subprocess
import sys

ET_EXEC, ET_DYN = 2, 3


def files(tree, skipped):
    for folder, subfolders, names in os.walk(tree):
        subfolders[:] = [s for s in subfolders if os.path.join(folder, s) not in skipped]
        for name in names:
            path = os.path.join(folder, name)
            if os.path.isfile(path) and not os.path.islink(path):
                yield path


def elf_type(path):
    """The ELF file type of a program or library, None for any other file."""
    with open(path, "rb") as f:
        header = f.read(18)
    if len(header) < 18 or header[:4] != b"\x7fELF":
        return None
    return int.from_bytes(header[16:18], "little" if header[5] == 1 else "big")


def search_entries(path):
    """Every RUNPATH and RPATH entry, as (tag, entry)."""
    out = subprocess.run(["readelf", "-d", "-W", path], capture_output=True, text=True, check=True,
                         env=dict(os.environ, LC_ALL="C"))  # its English words are parsed
    for tag, value in re.findall(r"\((RUNPATH|RPATH)\)\s+Library (?:runpath|rpath): \[(.*)\]",
                                 out.stdout):
        for entry in value.split(":"):
            yield tag, entry


def runpath_problems(tree, forbidden, skipped):
    checked = 0
    for path in files(tree, skipped):
        if elf_type(path) not in (ET_EXEC, ET_DYN):
            continue
        checked += 1
        for tag, entry in search_entries(path):
            if entry in ("", "."):
                yield f"{path}: {tag} entry {entry!r}, the current folder"
            elif not entry.startswith(("/", "$ORIGIN", "${ORIGIN}")):
                yield f"{path}: {tag} entry {entry!r}, relative to the current folder"
            elif any(entry == f or entry.startswith(f + "/") for f in forbidden):
                yield f"{path}: {tag} entry {entry!r}, a folder of the build machine"
    if checked == 0:
        yield f"{tree}: no program or shared object to check"


def contents(path):
    with open(path, "rb") as f:
        data = f.read()
    if data[:2] == b"\x1f\x8b":
        data = gzip.decompress(data)
    return data


def strings_problems(tree, forbidden, skipped):
    checked = 0
    for path in files(tree, skipped):
        checked += 1
        # What strings(1) reads: runs of printable characters, four or more.
        found = subprocess.run(["strings", "-a", "-n", "4"], input=contents(path),
                               capture_output=True, check=True).stdout
        for f in forbidden:
            if f.encode() in found:
                line = next(s for s in found.splitlines() if f.encode() in s)
                yield f"{path}: holds {f}: {line.decode(errors='replace')[:200]}"
    if checked == 0:
        yield f"{tree}: no file to check"


def main(argv):
    mode, args = argv[1], argv[2:]
    skipped = set()
    while args and args[0] == "--skip":
        skipped.add(os.path.realpath(args[1]))
        args = args[2:]
    tree = os.path.realpath(args[0])
    forbidden = sorted({os.path.realpath(f) for f in args[1:]})
    check = {"runpath": runpath_problems, "strings": strings_problems}[mode]
    problems = list(check(tree, forbidden, {os.path.realpath(s) for s in skipped}))
    for p in problems:
        print("FAIL:", p, file=sys.stderr)
    print(f"{mode} {tree}: {len(problems)} problems")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
