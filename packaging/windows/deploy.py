#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The duedadi developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The DLLs of the Windows program, read from the import tables of what it ships.
    deploy.py copy FOLDER DIR...   copies into FOLDER every DLL that a program or DLL under FOLDER
                                   imports and that one of the DIRs holds, until none is missing
    deploy.py check FOLDER         fails unless every import of every program and DLL under FOLDER
                                   is in FOLDER itself (where Windows looks first) or is Windows' own
    deploy.py nsis FOLDER OUTPUT   writes for the installer the macros that name every file and
                                   folder under FOLDER, so that it checks and removes those alone
"""
import pathlib
import shutil
import subprocess
import sys

OBJDUMP = "x86_64-w64-mingw32-objdump"

# What every Windows 10 and 11 installation has in its system folder, among the DLLs that Qt,
# GMP and the MinGW runtime link to.
SYSTEM = {
    "advapi32.dll", "authz.dll", "bcrypt.dll", "comctl32.dll", "comdlg32.dll", "crypt32.dll",
    "d2d1.dll", "d3d11.dll", "d3d12.dll", "d3d9.dll", "dwmapi.dll", "dwrite.dll", "dxgi.dll",
    "gdi32.dll", "imm32.dll", "kernel32.dll", "msvcrt.dll", "mpr.dll", "netapi32.dll", "ntdll.dll",
    "ole32.dll", "oleaut32.dll", "rpcrt4.dll", "setupapi.dll", "shcore.dll", "shell32.dll",
    "shlwapi.dll", "user32.dll", "userenv.dll", "uxtheme.dll", "version.dll", "winmm.dll",
    "winspool.drv", "ws2_32.dll", "wtsapi32.dll", "dwrite.dll", "uiautomationcore.dll",
}


def is_system(name):
    return name.lower() in SYSTEM or name.lower().startswith(("api-ms-win-", "ext-ms-win-"))


def imports(binary):
    out = subprocess.run([OBJDUMP, "-p", str(binary)], check=True, capture_output=True, text=True).stdout
    return [line.split(":", 1)[1].strip() for line in out.splitlines() if "DLL Name:" in line]


def binaries(folder):
    return sorted(p for p in folder.rglob("*") if p.suffix.lower() in (".exe", ".dll"))


def shipped(folder):
    return {p.name.lower() for p in folder.iterdir() if p.suffix.lower() == ".dll"}


def copy(folder, dirs):
    while True:
        have = shipped(folder)
        wanted = {name for b in binaries(folder) for name in imports(b)
                  if not is_system(name) and name.lower() not in have}
        if not wanted:
            return
        for name in sorted(wanted):
            found = [d / name for d in dirs if (d / name).is_file()]
            if not found:
                sys.exit("deploy.py: %s is imported but found in none of %s" % (name, " ".join(map(str, dirs))))
            shutil.copy2(found[0], folder / name)


def check(folder):
    have = shipped(folder)
    missing = [(b.relative_to(folder), name) for b in binaries(folder) for name in imports(b)
               if not is_system(name) and name.lower() not in have]
    for binary, name in missing:
        print("FAIL: %s imports %s, which is neither shipped nor Windows' own" % (binary, name))
    count = len(binaries(folder))
    if missing or count == 0:
        sys.exit(1)
    print("deploy.py: every import of the %d programs and DLLs is shipped or Windows' own" % count)


def nsis(folder, output):
    files = sorted(str(p.relative_to(folder)).replace("/", "\\") for p in folder.rglob("*") if p.is_file())
    # The deepest folders first, so that each is empty when its turn comes.
    folders = sorted((str(p.relative_to(folder)).replace("/", "\\") for p in folder.rglob("*") if p.is_dir()),
                     key=lambda name: (-name.count("\\"), name))
    lines = ["; Made by packaging/windows/deploy.py from the folder the installer carries.",
             "!macro DUEDADI_EACH_FILE MACRO"]
    lines += ['  !insertmacro ${MACRO} "%s"' % name for name in files]
    lines += ["!macroend", "!macro DUEDADI_EACH_FOLDER MACRO"]
    lines += ['  !insertmacro ${MACRO} "%s"' % name for name in folders]
    lines += ["!macroend", ""]
    pathlib.Path(output).write_text("\n".join(lines), encoding="utf-8")


if __name__ == "__main__":
    if sys.argv[1] == "copy":
        copy(pathlib.Path(sys.argv[2]), [pathlib.Path(d) for d in sys.argv[3:]])
    elif sys.argv[1] == "check":
        check(pathlib.Path(sys.argv[2]))
    elif sys.argv[1] == "nsis":
        nsis(pathlib.Path(sys.argv[2]), sys.argv[3])
    else:
        sys.exit(__doc__)
