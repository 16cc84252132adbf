#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The duedadi developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The program installed beside a damaged chart plugin: GRAFICO shows why there is no chart, in
Italian, the log says what the loader found, and every other screen goes on working. For each
case the program is copied into a tree laid out as installed (bin/, lib/duedadi/plugins/), since
it looks for its plugin relative to itself, and driven through AT-SPI in a real window.
    damaged_plugins.py DUEDADI CHART_PLUGIN PLUGIN_WITHOUT_CHART PLUGIN_NEEDING_MORE
                       PLUGIN_OTHER_INTERFACE PLUGIN_WITHOUT_INTERFACE
    (on an X display, inside dbus-run-session)"""
import os
import random
import re
import shutil
import struct
import subprocess
import sys
import tempfile
import time

import pyatspi
from gi.repository import GLib

program, chart_plugin, without_chart, needing_more, other_interface, without_interface = \
    sys.argv[1:7]

# The 64-bit little-endian ELF header and program header fields the damage is done to.
E_MACHINE, E_PHOFF, E_SHOFF, E_PHENTSIZE, E_SHENTSIZE = 18, 32, 40, 54, 58
PT_LOAD = 1


class Failed(Exception):
    pass


def wait_for(find, what, seconds=15):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        try:
            found = find()
        except (IndexError, LookupError, GLib.GError):
            # The tree changed under us while a window came or went: an object asked for its role
            # as it goes away answers that it is no longer there.
            found = None
        if found is not None:
            return found
        time.sleep(0.1)
    raise Failed(f"{what} never appeared")


def nodes(root):
    stack = [root]
    while stack:
        node = stack.pop()
        if node is None:
            continue
        yield node
        stack.extend(node[i] for i in range(node.childCount))


def application(pid):
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        app = desktop[i]
        if app is not None and app.name == "duedadi" and app.get_process_id() == pid:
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
        if (role is None or node.getRoleName() == role) and node.name == name:
            return node
    return None


def press(root, caption):
    button = named(root, "push button", caption)
    if button is None:
        raise Failed(f"no button called {caption!r}")
    action = button.queryAction()
    names = [action.getName(i) for i in range(action.nActions)]
    action.doAction(names.index("Press") if "Press" in names else 0)


def read(path):
    with open(path, "rb") as f:
        return bytearray(f.read())


def write(path, data, mode=0o644):
    with open(path, "wb") as f:
        f.write(data)
    os.chmod(path, mode)


def copy(source):
    return lambda path: write(path, read(source))


def cut_to_half(path):
    data = read(chart_plugin)
    write(path, data[: len(data) // 2])


def cut_in_last_segment(path):
    """No section table to give the cut away: only the segments the loader maps tell."""
    data = read(chart_plugin)
    phoff, = struct.unpack_from("<Q", data, E_PHOFF)
    size, count = struct.unpack_from("<HH", data, E_PHENTSIZE)
    end = 0
    for k in range(count):
        kind, = struct.unpack_from("<I", data, phoff + k * size)
        offset, = struct.unpack_from("<Q", data, phoff + k * size + 8)
        filesz, = struct.unpack_from("<Q", data, phoff + k * size + 32)
        if kind == PT_LOAD:
            end = max(end, offset + filesz)
    struct.pack_into("<Q", data, E_SHOFF, 0)
    struct.pack_into("<HHH", data, E_SHENTSIZE, 0, 0, 0)  # e_shentsize, e_shnum, e_shstrndx
    write(path, data[: end - 1])


def random_bytes(path):
    write(path, random.Random(18).randbytes(1 << 16))


def another_machine(path):
    data = read(chart_plugin)
    machine, = struct.unpack_from("<H", data, E_MACHINE)
    struct.pack_into("<H", data, E_MACHINE, 183 if machine != 183 else 62)  # aarch64 or x86-64
    write(path, data)


def writable_by_others(path):
    copy(chart_plugin)(path)
    os.chmod(path, 0o666)


def folder_writable_by_others(path):
    copy(chart_plugin)(path)
    os.chmod(os.path.dirname(path), 0o777)


def folder_writable_by_others_sticky(path):
    """As /tmp is: others may not take files away, but they may put theirs beside."""
    copy(chart_plugin)(path)
    os.chmod(os.path.dirname(path), 0o1777)


def owned_by_nobody(path):
    copy(chart_plugin)(path)
    os.chown(path, 65534, 65534)


# name, how the plugin is damaged, the reason on the screen (None: the chart is there), and what
# the log says after the plugin's path.
cases = [
    ("intact", copy(chart_plugin), None, None),
    ("missing", lambda path: None, "manca il file che lo disegna", "no such file"),
    ("empty", lambda path: write(path, b""), "il file che lo disegna è vuoto", "an empty file"),
    ("cut to half", cut_to_half, "il file che lo disegna è incompleto",
     r"\d+ bytes, its headers describe \d+"),
    ("cut inside its last segment, no section table", cut_in_last_segment,
     "il file che lo disegna è incompleto", r"\d+ bytes, its headers describe \d+"),
    ("random bytes", random_bytes, "il file che lo disegna non è una libreria", "not an ELF file"),
    ("for another machine", another_machine,
     "il file che lo disegna non è fatto per questo computer", r"an ELF file for machine \d+"),
    ("without the chart's function", copy(without_chart),
     "il file che lo disegna non contiene il grafico", "duedadiNewFrequencyChart"),
    ("needing a symbol no library has", copy(needing_more),
     "il sistema non riesce a caricare il file che lo disegna", "duedadiDefinedNowhere"),
    ("a folder in its place", os.mkdir,
     "al posto del file che lo disegna c'è una cartella o altro", "not a regular file"),
    ("writable by others", writable_by_others,
     "il file che lo disegna può essere cambiato da altri utenti", "writable by its group or by others"),
    ("in a folder writable by others", folder_writable_by_others,
     "il file che lo disegna può essere cambiato da altri utenti",
     "in a folder writable by its group or by others"),
    ("in a sticky folder writable by others", folder_writable_by_others_sticky,
     "il file che lo disegna può essere cambiato da altri utenti",
     "in a folder writable by its group or by others"),
    # Their maker would end the program if it were called.
    ("of another interface", copy(other_interface),
     "il file che lo disegna è di un'altra versione del programma",
     r"interface \d+, this program's is \d+"),
    ("of a release without an interface number", copy(without_interface),
     "il file che lo disegna è di un'altra versione del programma",
     "no duedadiFrequencyChartInterface in it"),
]
if os.geteuid() == 0:
    # Only root can give a file away.
    cases.append(("owned by another user", owned_by_nobody,
                  "il file che lo disegna appartiene a un altro utente", "owned by user 65534"))


def run_case(tree, damage, reason, logged):
    os.makedirs(os.path.join(tree, "bin"))
    installed = os.path.join(tree, "bin", "duedadi")
    shutil.copy2(program, installed)
    plugins = os.path.join(tree, "lib", "duedadi", "plugins")
    os.makedirs(plugins, mode=0o755)
    plugin = os.path.join(plugins, os.path.basename(chart_plugin))
    damage(plugin)

    log_path = os.path.join(tree, "stderr.log")
    with open(log_path, "w") as log:
        started = subprocess.Popen([installed], stderr=log,
                                   env=dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1"))
    try:
        app = wait_for(lambda: application(started.pid), "the program on the accessibility bus")
        menu = wait_for(lambda: frame(app, "Menu"), "the start menu")
        press(menu, "Lancio di due dadi")
        dice = wait_for(lambda: frame(app, "due dadi"), "the two-dice screen")
        press(dice, "Simulazione di un esperimento in cui il lancio dei due dadi viene ripetuto n "
                    "volte, con n scelto dall'utente")
        simulation = wait_for(lambda: frame(app, "Simulazione"), "the simulation screen")

        press(simulation, "GRAFICO")
        chart = wait_for(lambda: frame(app, "Grafico"), "the chart screen")
        if reason is None:
            wait_for(lambda: named(chart, None, "grafico delle frequenze"), "the chart")
        else:
            expected = f"Il grafico non è disponibile: {reason}."
            shown = wait_for(lambda: next((n.name for n in nodes(chart) if n.getRoleName() == "label"
                                           and n.name.startswith("Il grafico")), None),
                             "a line in the chart's place")
            if shown != expected:
                raise Failed(f"the chart screen says {shown!r}, not {expected!r}")
        press(chart, "CHIUDI")
        wait_for(lambda: None if frame(app, "Grafico") else True, "the chart screen closing")

        # The rest of the program as before: a short run, and the menu's way out.
        box = named(simulation, "text", "Quanti lanci vuoi eseguire?")
        box.queryEditableText().setTextContents("12")
        press(simulation, "VISUALIZZA I RISULTATI")
        def counted():
            return sum(int(named(simulation, "text", f"Il numero {s} è stato ottenuto")
                           .queryText().getText(0, -1) or 0) for s in range(2, 13))
        wait_for(lambda: True if counted() == 12 else None, "the counts of 12 throws")
        press(menu, "ESCI")
        status = started.wait(timeout=30)
        if status != 0:
            raise Failed(f"the program ended with status {status}")
    finally:
        if started.poll() is None:
            started.kill()
            started.wait()
    with open(log_path, errors="replace") as log:
        text = log.read()
    warning = f"The charts are not drawn: {plugin}: "
    if reason is None:
        if warning in text:
            raise Failed(f"the intact plugin was refused: {text}")
    elif not re.search(re.escape(warning) + ".*" + logged, text):
        raise Failed(f"the log does not say {warning}...{logged}: {text!r}")


failures = []
for name, damage, reason, logged in cases:
    with tempfile.TemporaryDirectory() as scratch:
        try:
            run_case(os.path.realpath(scratch), damage, reason, logged)
            print(f"PASS: {name}")
        except (Failed, subprocess.TimeoutExpired) as e:
            failures.append(name)
            print(f"FAIL: {name}: {e}", file=sys.stderr)

print(f"{len(cases) - len(failures)} passed, {len(failures)} failed")
sys.exit(1 if failures else 0)
