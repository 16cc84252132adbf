#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The duedadi developers
# SPDX-License-Identifier: GPL-3.0-or-later
""""Eventi" as a blind pupil reaches and uses it: Orca speaking, the keyboard only.
    eventi_screen_reader.py path/to/duedadi   (on an X display with a window manager)
From the start menu to the two-dice screen and its new button, into "Eventi", a ready-made event,
then along Tab to the table of cases, where Space adds a pair: Orca says the pair's new state and
the event it makes; then out of the table in one Tab, and a run, whose frequency Orca says in per
cent beside its probability."""
import os
import re
import signal
import sys

# The suite's session is imported from the source tree, which gets no compiled copy of it.
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "screenreader"))
from orcasession import OrcaSession, Timeout  # noqa: E402

DEADLINE_S = 80


def give_up(signum, frame):
    raise Timeout(f"signal {signum}: the suite stops and closes its session")


def main():
    signal.signal(signal.SIGTERM, give_up)
    signal.signal(signal.SIGALRM, give_up)
    signal.alarm(DEADLINE_S)
    with OrcaSession(sys.argv[1]) as s:
        s.wait_window("Menu")
        s.keys("Return")
        s.wait_window("due dadi")
        s.hear("Visualizza tutti i casi possibili", since=0)
        mark = s.mark()
        # Casiposs, Casifav, simulazione, then the way in.
        s.keys("Tab", "Tab", "Tab")
        print("heard:", s.hear("Scegli tu un evento e calcola la sua probabilità", since=mark))
        mark = s.mark()
        s.keys("Return")
        s.wait_window("Eventi")
        print("heard:", s.hear("Un evento è un insieme di casi possibili", since=mark))
        print("heard:", s.hear("evento A", since=mark))
        # A ready-made event first, past "evento B".
        mark = s.mark()
        s.keys("Tab", "Tab")
        s.hear("somma pari", since=mark)
        mark = s.mark()
        s.keys("space")
        print("heard:",
              s.hear("Evento A, somma pari: 18 casi su 36, probabilità 1 su 2", since=mark))
        # Past the other ready-made events, the contrary and CANCELLA, to the table, where Space
        # adds a pair to it.
        mark = s.mark()
        s.keys(*["Tab"] * 8)
        print("heard:", s.hear("dado giallo 1 e dado azzurro 1, somma 2, scelto per A", since=mark))
        mark = s.mark()
        s.keys("Right", "space")
        print("heard:", s.hear("dado giallo 1 e dado azzurro 2, somma 3", since=mark))
        print("heard:", s.hear("scelto per A. Evento A: 19 casi su 36", since=mark, seconds=10))
        mark = s.mark()
        s.keys("Down")
        s.hear("dado giallo 2 e dado azzurro 2, somma 4, scelto per A", since=mark)
        s.keys("Up")
        print("heard:", s.hear("dado giallo 1 e dado azzurro 2, somma 3, scelto per A", since=mark))
        # Then a run: its frequency in per cent with one decimal at most, where the screen writes
        # seven. Out of the table in one Tab, past the two throws, to n.
        mark = s.mark()
        s.keys("Tab")
        s.hear("LANCIA", since=mark)
        mark = s.mark()
        s.keys("Tab", "Tab")
        s.hear("Quanti lanci vuoi simulare?", since=mark)
        s.type("360")
        mark = s.mark()
        s.keys("Tab")
        s.hear("SIMULA", since=mark)
        mark = s.mark()
        s.keys("space")
        said = re.compile(r"Simulazione terminata: 360 lanci\. A: \d+(,\d)? per cento; "
                          r"in teoria 19 su 36, cioè 52,8 per cento")
        print("heard:", s.hear(said, since=mark))
    print("passed")
    return 0


if __name__ == "__main__":
    try:
        sys.exit(main())
    except Timeout as e:
        print(f"FAIL: {e}", flush=True)
        sys.exit(1)
