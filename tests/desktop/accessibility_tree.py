#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The duedadi developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The program as a screen reader meets it, read from outside through AT-SPI:
every screen a frame, every button and label by its caption, boxes by the label that names them,
die pictures by their names, and the throws of a short run as text. The program is driven
through AT-SPI actions and editable text alone, as assistive technology would.
    accessibility_tree.py path/to/duedadi   (on an X display, inside dbus-run-session)"""
import os
import re
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

failures = []
passed = 0


def check(condition, what):
    global passed
    if condition:
        passed += 1
    else:
        failures.append(what)
        print("FAIL:", what, file=sys.stderr)


def nodes(root):
    stack = [root]
    while stack:
        node = stack.pop()
        if node is None:
            continue
        yield node
        stack.extend(node[i] for i in range(node.childCount))


# Sanitizer and emulated builds run the program that many times slower.
TIME_FACTOR = float(os.environ.get("DUEDADI_TEST_TIME_FACTOR") or 1)


def wait_for(find, what, seconds=10):
    deadline = time.monotonic() + seconds * TIME_FACTOR
    while time.monotonic() < deadline:
        try:
            found = find()
        except (IndexError, LookupError, GLib.GError):
            found = None  # the tree changed under us while a window came or went
        if found is not None:
            return found
        time.sleep(0.1)
    raise SystemExit(f"FAIL: {what} never appeared")


def application():
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        app = desktop[i]
        if app is not None and app.name == "duedadi":
            return app
    return None


def frame(app, title):
    for i in range(app.childCount):
        child = app[i]
        if child is not None and child.getRoleName() == "frame" and child.name == title:
            return child
    return None


def named(root, role, name):
    for node in nodes(root):
        if node.getRoleName() == role and node.name == name:
            return node
    return None


# What an Italian voice misreads: the digits after a comma beyond the first ("0,1666667" is
# "zero virgola un milione..."), a slash ("barra"), and a whole number of sixteen digits or more.
MISREAD = re.compile(r"\d,\d{2,}|\d\s*/\s*\d|\d{16,}|\d{1,3}(?:\.\d{3}){5,}")


# A mean or a deviation keeps three digits after its comma, which a voice reads as thousandths.
STATISTIC = re.compile(r"(?:media|scarto quadratico medio|teorico è|in teoria) \d+(?:,\d{1,3})?"
                       r"(?!,?\d)")


def spoken_safely(root, where):
    """Every name and description under `root` as a voice says it rightly, and every text read
    as flat review reads it with four decimals at most."""
    for node in nodes(root):
        for kind, text in (("name", node.name), ("description", node.description)):
            found = MISREAD.search(STATISTIC.sub("", text or ""))
            check(found is None, f"{where}: the {kind} of a {node.getRoleName()} is misread at "
                                 f"{found.group(0) if found else ''!r}: {text!r}")
    read_safely(root, where)


# A fifth decimal, which a voice reads as part of one long number after the comma.
LONG_DECIMALS = re.compile(r"\d,\d{5,}")


def read_safely(root, where):
    """Every text a reader reads under `root`, as flat review does, with four decimals at most."""
    for node in nodes(root):
        try:
            text = node.queryText()
        except NotImplementedError:
            continue
        content = text.getText(0, -1)
        found = LONG_DECIMALS.search(content)
        check(found is None, f"{where}: the text of a {node.getRoleName()} {node.name!r} is "
                             f"misread at {found.group(0) if found else ''!r}: {content!r}")


def press(root, caption):
    button = named(root, "push button", caption)
    check(button is not None, f"a button called {caption!r}")
    action = button.queryAction()
    names = [action.getName(i) for i in range(action.nActions)]
    action.doAction(names.index("Press") if "Press" in names else 0)


program = subprocess.Popen(
    [sys.argv[1]],
    env=dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1"),
)
try:
    app = wait_for(application, "the program on the accessibility bus")
    menu = wait_for(lambda: frame(app, "Menu"), "the start menu")
    for caption in ("Lancio di due dadi", "NOTA", "ESCI"):
        check(named(menu, "push button", caption) is not None, f"menu button {caption!r}")
    check(named(menu, "label", "       Simulazione di esperimenti probabilistici") is not None,
          "the menu's title, blanks and all")

    # The note's printed lines, each where it is printed, so that flat review reaches them.
    press(menu, "NOTA")
    note = wait_for(lambda: frame(app, "Nota"), "the note")
    printed = next((n for n in nodes(note) if n.getRoleName() == "text"), None)
    check(printed is not None, "the note's lines as text")
    if printed is not None:
        text = printed.queryText()
        lines = text.getText(0, -1).split("\n")
        tops = []
        offset = 0
        for line in lines:
            x, y, width, height = text.getRangeExtents(offset, offset + max(1, len(line)), 0)
            check(width > 0 and height > 0, f"the note's line {line!r} has a place")
            tops.append(y)
            offset += len(line) + 1
        check(len(lines) > 1 and tops == sorted(tops) and len(set(tops)) == len(tops),
              f"the note's lines stand one below the other, at {tops}")
    press(note, "CHIUDI NOTA")
    wait_for(lambda: None if frame(app, "Nota") else True, "the note closing")

    press(menu, "Lancio di due dadi")
    dice = wait_for(lambda: frame(app, "due dadi"), "the two-dice screen")
    check(named(dice, "label", "Lancio di due dadi ") is not None, "the two-dice heading")

    press(dice, "Simulazione di un esperimento in cui il lancio dei due dadi viene ripetuto n "
                "volte, con n scelto dall'utente")
    simulation = wait_for(lambda: frame(app, "Simulazione"), "the simulation screen")
    box = named(simulation, "text", "Quanti lanci vuoi eseguire?")
    check(box is not None, "the box of n named by its label")
    for s in range(2, 13):
        check(named(simulation, "text", f"Il numero {s} è stato ottenuto") is not None,
              f"the count box of {s} named by its row")
        check(named(simulation, "text", f"frequenza relativa del numero {s}") is not None,
              f"the relative frequency box of {s}")
    box.queryEditableText().setTextContents("12")
    press(simulation, "VISUALIZZA I RISULTATI")
    throws = named(simulation, "text", "Risultati delle singole prove")
    check(throws is not None, "the drawing box of the throws, as text")
    lines = wait_for(lambda: (throws.queryText().getText(0, -1).splitlines() or None)
                     if throws else [], "the throws as text")
    check(throws is not None and throws.getState().contains(pyatspi.STATE_MULTI_LINE)
          and not throws.getState().contains(pyatspi.STATE_EDITABLE), "read-only lines")
    check(len(lines) == 12 and all(re.fullmatch(rf"lancio {k}: [1-6] e [1-6]", line)
                                   for k, line in enumerate(lines, 1)),
          f"twelve throws read one a line, got {lines!r}")
    counts = [int(named(simulation, "text", f"Il numero {s} è stato ottenuto").queryText()
                  .getText(0, -1)) for s in range(2, 13)]
    check(sum(counts) == 12, f"the counts read back add up to 12, got {counts}")

    # After the run every text a voice gets of the screen is said rightly; its results are one
    # table, a row one sentence.
    spoken_safely(simulation, "Simulazione")
    results = next((n for n in nodes(simulation) if n.getRoleName() == "table"), None)
    check(results is not None and results.queryTable().nRows == 13
          and results.queryTable().nColumns == 1, "the results as a table of 13 rows")
    if results is not None:
        row = results.queryTable().getAccessibleAt(5, 0)
        check(re.fullmatch(rf"somma 7: {counts[5]} volt[ae] su 12, [\d,]+ per cento; in teoria "
                           r"1 su 6, cioè 16,7 per cento", row.name), f"row 7 said {row.name!r}")
    # And so is the chart of the run.
    press(simulation, "GRAFICO")
    chart = wait_for(lambda: frame(app, "Grafico"), "the chart")
    spoken_safely(chart, "Grafico")
    # Its bars and the chosen sum's checkpoints, a row each, in a table beside it: the shown one
    # of its tables, with the eleven bars and the checkpoints of 12 throws, at 10 and at 12.
    shown = [n for n in nodes(chart) if n.getRoleName() == "table"
             and n.getState().contains(pyatspi.STATE_SHOWING)]
    check(len(shown) == 1 and shown[0].queryTable().nRows == 13
          and shown[0].queryTable().nColumns == 1, "the chart as one table of 13 rows")
    if shown:
        seven = f"{counts[5] * 100 / 12:.1f}".replace(".", ",").removesuffix(",0")
        rows = [shown[0].queryTable().getAccessibleAt(r, 0).name for r in (5, 11, 12)]
        check(rows[0] == f"somma 7: {seven} per cento, in teoria 16,7 per cento"
              and re.fullmatch(r"somma 7 dopo 10 lanci: [\d,]+ per cento, scarto (più |meno )?"
                               r"[\d,.]+ per \w+, fascia più o meno [\d,.]+ per \w+", rows[1])
              and rows[2].startswith(f"somma 7 dopo 12 lanci: {seven} per cento, scarto "),
              f"the chart's rows of 7 said {rows!r}")
    press(chart, "CHIUDI")
    wait_for(lambda: None if frame(app, "Grafico") else True, "the chart closing")
    press(simulation, "TORNA")
    wait_for(lambda: None if frame(app, "Simulazione") else True, "the simulation closing")
    press(dice, "Visualizza tutti i casi possibili")
    cases = wait_for(lambda: frame(app, "Casi possibili"), "the possible cases")
    # A table of 36 cells, each holding its pair, which holds the two dice; both are named by the
    # pair.
    table = next((n for n in nodes(cases) if n.getRoleName() == "table"), None)
    check(table is not None, "the cases as a table")
    cells = [n for n in nodes(table) if n.getRoleName() == "table cell"] if table else []
    check(sorted(c.name for c in cells) == sorted(
        f"dado giallo {i} e dado azzurro {j}, somma {i + j}" for i in range(1, 7)
        for j in range(1, 7)), f"36 cells named by their pairs, got {[c.name for c in cells]}")
    pairs_of = [c[0] if c.childCount == 1 else None for c in cells]
    check(all(p is not None and p.name == c.name and p.childCount == 2
              and p[0].getRoleName() == p[1].getRoleName() == "image"
              for c, p in zip(cells, pairs_of)),
          "each cell holds its pair, the pair its two pictures")
    # A pair, never its cell, takes the focus: Orca reads a focused cell's whole row when the
    # row changes, and a focused pair alone.
    check(not any(c.getState().contains(pyatspi.STATE_FOCUSABLE) for c in cells)
          and any(p.getState().contains(pyatspi.STATE_FOCUSABLE) for p in pairs_of if p),
          "a pair takes the focus, never its cell")

    def extents(node):
        box = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        return box.x, box.y, box.x + box.width, box.y + box.height

    def holds(outer, inner):
        return outer[0] <= inner[0] and outer[1] <= inner[1] and outer[2] >= inner[2] \
            and outer[3] >= inner[3]
    # Where both pictures are, and so is its cell: flat review keeps the pair on one line.
    check(all(p is not None and extents(c) == extents(p) and holds(extents(p), extents(p[0]))
              and holds(extents(p), extents(p[1])) for c, p in zip(cells, pairs_of)),
          "each pair and its cell stand over its two pictures")
    if table is not None:
        grid = table.queryTable()
        check((grid.nRows, grid.nColumns) == (6, 6), "six rows and six columns")
        cell = grid.getAccessibleAt(2, 3)
        check(cell is not None and cell.name == "dado giallo 3 e dado azzurro 4, somma 7",
              "row 3, column 4 holds the pair (3, 4)")
        check([grid.getRowDescription(r) for r in range(6)]
              == [f"dado giallo {i}" for i in range(1, 7)], "rows headed by the yellow die")
        check([grid.getColumnDescription(c) for c in range(6)]
              == [f"dado azzurro {j}" for j in range(1, 7)], "columns headed by the cyan die")
    # The pair speaks for its two pictures, which say nothing of their own: flat review then
    # keeps a pair on one line instead of the yellow die above the cyan one.
    silent = [n for p in pairs_of if p for n in (p[0], p[1]) if not n.name and not n.description]
    check(len(silent) == 72, f"the 72 pictures leave their pair to speak, {len(silent)} do")
    # Every screen done so far, walked after the run: the start menu, the note, the two-dice
    # screen, the possible cases, the favourable-cases menu and its eleven sums.
    spoken_safely(menu, "Menu")
    press(menu, "NOTA")
    spoken_safely(wait_for(lambda: frame(app, "Nota"), "the note again"), "Nota")
    press(frame(app, "Nota"), "CHIUDI NOTA")
    wait_for(lambda: None if frame(app, "Nota") else True, "the note closing")
    spoken_safely(dice, "due dadi")
    spoken_safely(cases, "Casi possibili")
    press(cases, "TORNA ")
    wait_for(lambda: None if frame(app, "Casi possibili") else True, "the possible cases closing")
    press(dice, "Visualizza tutti i casi favorevoli ai diversi risultati ottenibili")
    favourable = wait_for(lambda: frame(app, "Casi favorevoli"), "the favourable cases")
    spoken_safely(favourable, "Casi favorevoli")
    for total in range(2, 13):
        press(favourable, f"{total}, casi favorevoli")
        title = f"Numero {total}"
        screen = wait_for(lambda: frame(app, title), f"the screen of {total}")
        spoken_safely(screen, title)
        check(any("per cento" in (n.name or "") for n in nodes(screen)),
              f"{title}: its probability in per cent")
        press(screen, "Torna")
        wait_for(lambda: None if frame(app, title) else True, f"the screen of {total} closing")

    # "Eventi" before a choice, with two events chosen, after a throw and after runs: its boxes
    # show the lesson's fractions and seven decimals, a voice gets them as it says them rightly.
    def starting(root, role, start):
        return next((n for n in nodes(root) if n.getRoleName() == role
                     and (n.name or "").startswith(start)), None)

    def pair_states(table):
        return {c.name for c in nodes(table) if c.getRoleName() == "table cell"}

    press(dice, "Scegli tu un evento e calcola la sua probabilità")
    events = wait_for(lambda: frame(app, "Eventi"), "the events screen")
    spoken_safely(events, "Eventi")
    pairs = next((n for n in nodes(events) if n.getRoleName() == "table"), None)
    check(pairs is not None, "Eventi: the cases as a table")
    # A an even sum; B the contrary of a six: a screen reader toggles the switch, not clicks it.
    press(events, "somma pari")
    switch = named(events, "check box", "evento B")
    check(switch is not None, "Eventi: the switch's evento B")
    toggle = switch.queryAction()
    toggle.doAction([toggle.getName(i) for i in range(toggle.nActions)].index("Toggle"))
    wait_for(lambda: named(events, "label", "Stai scegliendo l'evento B. Eventi già pronti:"),
             "the switch on evento B")
    press(events, "almeno un 6")
    wait_for(lambda: named(events, "label", "Evento B: almeno un 6"), "B a six")
    press(events, "EVENTO CONTRARIO")
    wait_for(lambda: named(events, "label", "Evento B: contrario di «almeno un 6»"),
             "B the contrary of a six")

    def state(i, j):
        a, b = (i + j) % 2 == 0, 6 not in (i, j)
        return ("scelto per A e per B" if a and b else "scelto per A" if a
                else "scelto per B" if b else "non scelto")
    wanted = {f"dado giallo {i} e dado azzurro {j}, somma {i + j}, {state(i, j)}"
              for i in range(1, 7) for j in range(1, 7)}
    if pairs is not None:
        wait_for(lambda: pair_states(pairs) == wanted or None, "each pair named with its state")
        states = pair_states(pairs)
        check(states == wanted, f"Eventi: the pairs named with their state, got {sorted(states)}")
        for which in ("A", "B"):
            chosen = sum(1 for c in states if f"per {which}" in c)
            check(named(events, "label", f"Casi favorevoli: {chosen} su 36") is not None,
                  f"Eventi: {which}'s count said as its {chosen} pairs")
    spoken_safely(events, "Eventi, A e B scelti")

    press(events, "LANCIA")
    thrown = wait_for(lambda: starting(events, "label", "Lancio 1: "), "the first throw")
    dice_thrown = re.fullmatch(
        r"Lancio 1: dado giallo ([1-6]) e dado azzurro ([1-6]), somma (\d+)", thrown.name)
    check(dice_thrown is not None and int(dice_thrown[1]) + int(dice_thrown[2])
          == int(dice_thrown[3]), f"Eventi: the throw said by its dice, {thrown.name!r}")
    spoken_safely(events, "Eventi, un lancio")

    box = named(events, "text", "Quanti lanci vuoi simulare?")
    check(box is not None, "Eventi: the box of n named by its label")
    box.queryEditableText().setTextContents("1000")
    press(events, "SIMULA")
    wait_for(lambda: starting(events, "label", "Simulazione terminata"), "the run of 1000", 60)
    check(starting(events, "label", "In 1000 lanci: ") is not None,
          "Eventi: A's frequency in the run said")
    spoken_safely(events, "Eventi, dopo SIMULA")
    press(events, "GRAFICO")
    events_chart = wait_for(lambda: frame(app, "Grafico degli eventi"), "the events' chart")
    spoken_safely(events_chart, "Grafico degli eventi")
    press(events_chart, "CHIUDI")
    wait_for(lambda: None if frame(app, "Grafico degli eventi") else True,
             "the events' chart closing")
    # The most throws there can be, stopped on the way: sixteen digits in the box's text.
    box.queryEditableText().setTextContents("9007199254740992")
    press(events, "SIMULA")
    wait_for(lambda: starting(events, "label", "Simulazione in corso"), "the long run going")
    spoken_safely(events, "Eventi, durante SIMULA")
    press(events, "FERMA")
    wait_for(lambda: starting(events, "label", "Simulazione fermata"), "the long run stopped")
    spoken_safely(events, "Eventi, dopo FERMA")
    # The chart's title counts the throws asked for, grouped as the screen shows them.
    press(events, "GRAFICO")
    events_chart = wait_for(lambda: frame(app, "Grafico degli eventi"), "the events' chart again")
    spoken_safely(events_chart, "Grafico degli eventi, dopo FERMA")
    press(events_chart, "CHIUDI")
    wait_for(lambda: None if frame(app, "Grafico degli eventi") else True,
             "the events' chart closing again")
    press(events, "TORNA")
    wait_for(lambda: None if frame(app, "Eventi") else True, "the events screen closing")
finally:
    program.kill()
    program.wait()

print(f"{passed} passed, {len(failures)} failed")
sys.exit(1 if failures else 0)
