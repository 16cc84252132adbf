#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The duedadi developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes the site's page of licences: every part the page carries, with links to the texts
that scripts/build-web.sh copied beside it.
    licenze.py VERSION LICENCES_FOLDER > licenze.html
"""
import html
import pathlib
import sys

version, folder = sys.argv[1], pathlib.Path(sys.argv[2])

PARTS = [
    ("duedadi-GPL-3.0-or-later.txt", "Due dadi " + version,
     "il programma: software libero, sotto la GNU General Public License, versione 3 o "
     "(a scelta) successiva"),
    ("qtbase", "Qt 6 (Core, Gui, Widgets, OpenGL, Print Support)",
     "LGPL-3 o GPL-2/GPL-3; con le librerie che porta con sé (FreeType, HarfBuzz, libpng, "
     "zlib, PCRE2 e altre), ciascuna nel file copyright"),
    ("qtcharts", "Qt Charts", "GPL-3"),
    ("gmp", "GNU MP", "LGPL-3 o successiva, oppure GPL-2 o successiva"),
    ("emscripten", "le librerie di emscripten (musl, libc++, libc++abi, compiler-rt, dlmalloc)",
     "licenze libere diverse per ciascuna (MIT, NCSA, Apache-2.0 con l'eccezione di LLVM), "
     "come dice il file copyright"),
    ("fonts-liberation", "i caratteri Liberation", "GPL-2 con le eccezioni per i caratteri"),
    ("fonts-cherrybomb", "il carattere Cherry Bomb", "SIL Open Font License 1.1"),
    ("fonts-adf-romande", "il carattere Romande ADF", "GPL-2 con l'eccezione dei caratteri"),
    ("fonts-quattrocento", "il carattere Quattrocento", "SIL Open Font License 1.1"),
]


def links(name):
    path = folder / name
    files = [path] if path.is_file() else sorted(p for p in path.iterdir() if p.is_file())
    return ", ".join('<a href="licenze/%s">%s</a>' % (html.escape(str(p.relative_to(folder))),
                                                      html.escape(p.name)) for p in files)


rows = "\n".join("    <li><strong>%s</strong>: %s. Testi: %s</li>" %
                 (html.escape(title), html.escape(terms), links(name))
                 for name, title, terms in PARTS)
print("""<!doctype html>
<html lang="it">
<head>
  <meta charset="utf-8">
  <title>Due dadi: licenze</title>
  <link rel="icon" type="image/svg+xml" href="duedadi.svg">
  <style>body { font-family: "Liberation Sans", "DejaVu Sans", sans-serif; max-width: 48em;
    margin: 2em auto; padding: 0 1em; line-height: 150%%; }</style>
</head>
<body>
  <h1>Due dadi: licenze</h1>
  <p>La pagina porta con sé queste parti, ciascuna con la sua licenza e il suo copyright. I
  sorgenti sono quelli dei pacchetti sorgente di Debian 12 con gli stessi nomi; il programma
  stesso si ricompila con <code>scripts/build-web.sh</code> dai suoi sorgenti.</p>
  <ul>
%s
  </ul>
  <p><a href="index.html">Torna a Due dadi</a></p>
</body>
</html>""" % rows)
