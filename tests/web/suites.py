#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The duedadi developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The executables built for the page, each run in chromium: every Qt Test suite must report no
failure, once with the browser in Italian and once in English; and the fixed-seed counts that
tests/engine/conteggi_fissi prints must be those of the Debian build.
    suites.py BINARIES DEBIAN_COUNTS
BINARIES is the web build's bin folder; DEBIAN_COUNTS the Debian build's conteggi_fissi output.
"""
import os
import pathlib
import re
import shutil
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(__file__))
from cromo import Chromium  # noqa: E402

binaries, debian_counts = pathlib.Path(sys.argv[1]).resolve(), pathlib.Path(sys.argv[2])
here = pathlib.Path(__file__).resolve().parent
folder = pathlib.Path(tempfile.mkdtemp(prefix="duedadi-suites-"))
shutil.copy(here / "suite.html", folder / "index.html")
for f in binaries.iterdir():
    if f.suffix in (".js", ".wasm") and f.stem != "duedadi":
        os.symlink(f, folder / f.name)
suites = sorted(f.stem for f in binaries.glob("*_tests.js"))
server = subprocess.Popen([sys.executable, str(here.parents[1] / "packaging" / "web" / "servi.py"),
                           str(folder), "--port", "0"], stdout=subprocess.PIPE, text=True)
url = server.stdout.readline().strip()
failures = []


def run(page, name, timeout=600):
    begun = time.monotonic()
    page.goto(url + "index.html?programma=" + name)
    # Looked at once a second: a suite holds the page's thread while it runs.
    while not page.evaluate("window.finito === true"):
        if time.monotonic() - begun > timeout:
            raise AssertionError("%s did not end in %d s" % (name, timeout))
        page.pump(1.0)
    return page.evaluate("window.righe"), time.monotonic() - begun


try:
    for lang in ("it-IT", "en-US"):
        page = Chromium(lang=lang)
        try:
            for name in suites:
                lines, seconds = run(page, name)
                totals = next((l for l in lines if l.startswith("Totals:")), None)
                found = totals and re.search(r"(\d+) passed, (\d+) failed", totals)
                if not found or int(found.group(2)) != 0:
                    failures.append("%s (%s)" % (name, lang))
                    print("\n".join(l for l in lines if l.startswith(("FAIL", "   Loc", "abort"))
                                    or "exit" in l[:5]))
                print("%-28s %-6s %s in %.1f s" % (name, lang, totals or "no totals", seconds),
                      flush=True)
        finally:
            page.close()
    page = Chromium()
    try:
        lines, seconds = run(page, "conteggi_fissi")
    finally:
        page.close()
    mine = [l for l in lines if re.match(r"\d+ base ", l)]
    theirs = [l for l in debian_counts.read_text().splitlines() if re.match(r"\d+ base ", l)]
    same = mine == theirs and len(mine) == 3
    print("the fixed-seed counts in the page (%.1f s) %s the Debian build's" %
          (seconds, "are" if same else "are NOT"))
    for line in mine:
        print("   " + line)
    if not same:
        failures.append("conteggi_fissi")
finally:
    server.kill()
    shutil.rmtree(folder, ignore_errors=True)

if failures:
    print("FAIL: in the page: " + ", ".join(failures), file=sys.stderr)
    sys.exit(1)
print("every suite built for the page passed in chromium")
