#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The duedadi developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The lesson as a blind pupil follows it: Orca speaking, the keyboard only.
    screen_reader_tests.py path/to/duedadi   (on an X display with a window manager)
Each check waits for what Orca says, up to a few seconds, and prints it; a check whose part of
the program is not there yet is reported as skipped, with what it waits for."""
import re
import signal
import subprocess
import sys
import time

from orcasession import OrcaSession, Timeout

results = []
# The whole suite ends well within this, however the session goes; the test's own timeout is 120.
DEADLINE_S = 100

# Parts that the checks below listen for but that the program does not say yet; each names what
# it waits for. Empty when everything is in place.
NOT_YET = {
}


def check(name, body, session):
    if name in NOT_YET:
        # Still driven, so that the checks after it start where they expect.
        try:
            heard = body(session)
            note = f"(heard {heard!r}: turn it on)"
        except (Timeout, AssertionError):
            note = ""
        results.append(("SKIP", name, NOT_YET[name]))
        print(f"SKIP {name}: waits for {NOT_YET[name]} {note}", flush=True)
        return
    try:
        heard = body(session)
    except (Timeout, AssertionError, subprocess.CalledProcessError) as e:
        results.append(("FAIL", name, str(e)))
        print(f"FAIL {name}: {e}", flush=True)
        raise
    results.append(("PASS", name, heard))
    print(f"PASS {name}: Orca said {heard!r}", flush=True)


def the_start_menu(s):
    s.wait_window("Menu")
    title = s.hear(re.compile(r"^Menu\b"), since=0)
    button = s.hear("Lancio di due dadi", since=0)
    return [title, button]


def a_button_opens_its_screen(s):
    s.keys("Return")
    s.wait_window("due dadi")
    title = s.hear(re.compile(r"^due dadi\b"))
    button = s.hear("Visualizza tutti i casi possibili")
    return [title, button]


def a_screen_reads_its_text_when_it_opens(s):
    mark = s.mark()
    s.keys("Return")
    s.wait_window("Casi possibili")
    title = s.hear(re.compile(r"^Casi possibili\b"), since=mark)
    text = s.hear("Nel lancio di due dadi i casi possibili sono 36", since=mark)
    s.hear("TORNA", since=mark)
    return [title, text]


def a_pair_is_heard_as_one(s):
    mark = s.mark()
    s.keys("Tab")
    first = s.hear("dado giallo 1 e dado azzurro 1, somma 2", since=mark, seconds=5)
    s.keys("Right")
    right = s.hear("dado giallo 1 e dado azzurro 2, somma 3", since=mark, seconds=5)
    s.keys("Down")
    down = s.hear("dado giallo 2 e dado azzurro 2, somma 4", since=mark, seconds=5)
    return [first, right, down]


def back_to_the_two_dice(s):
    """From the pairs of "Casi possibili" to its button with Tab, which stays on the button when
    nothing else takes the focus, and back to the screen beneath."""
    mark = s.mark()
    s.keys("Tab")
    try:
        s.hear("TORNA", seconds=3, since=mark)
    except Timeout:
        pass  # the button had the focus already
    s.keys("Return")
    s.wait_window("due dadi")


def the_pairs_of_a_sum(s):
    """From the two-dice screen to "Numero 4" through the favourable-cases menu, whose second
    button it is; its three pairs are read in reading order, then back to the two-dice screen."""
    mark = s.mark()
    s.keys("Tab")
    s.hear("Visualizza tutti i casi favorevoli", since=mark)
    s.keys("Return")
    s.wait_window("Casi favorevoli")
    mark = s.mark()
    s.keys("Tab")
    s.hear("Casi favorevoli all'uscita del numero 4", since=mark)
    mark = s.mark()
    s.keys("Return")
    s.wait_window("Numero 4")
    s.hear("Vi sono tre casi favorevoli all'uscita del numero 4", since=mark)
    s.hear("Torna", since=mark)
    mark = s.mark()
    s.keys("Tab")
    first = s.hear("dado giallo 1 e dado azzurro 3, somma 4", since=mark, seconds=5)
    s.keys("Right")
    second = s.hear("dado giallo 2 e dado azzurro 2, somma 4", since=mark, seconds=5)
    s.keys("Right")
    third = s.hear("dado giallo 3 e dado azzurro 1, somma 4", since=mark, seconds=5)
    return [first, second, third]


def back_from_the_sum(s):
    """With Tab to the sum screen's "Torna", and from the menu's last button back again."""
    mark = s.mark()
    s.keys("Tab")
    try:
        s.hear("Torna", seconds=3, since=mark)
    except Timeout:
        pass
    s.keys("Return")
    s.wait_window("Casi favorevoli")
    mark = s.mark()
    s.keys("shift+Tab", "shift+Tab")  # the menu's "Torna" is last, before its first button
    s.hear("Torna", since=mark)
    s.keys("Return")
    s.wait_window("due dadi")


def the_simulation_screen(s):
    mark = s.mark()
    for _ in range(4):  # from wherever the two-dice screen has its focus, on to "simulazione"
        s.keys("Tab")
        try:
            s.hear("Simulazione di un esperimento", seconds=2, since=mark)
            break
        except Timeout:
            continue
    s.keys("Return")
    s.wait_window("Simulazione")
    return s.hear("Quanti lanci vuoi eseguire?")


def to_the_button(s):
    """From n along the focus order to "VISUALIZZA I RISULTATI"."""
    mark = s.mark()
    for _ in range(13):
        s.keys("Tab")
    s.hear("VISUALIZZA I RISULTATI", since=mark)


def a_run_of_a_thousand(s):
    s.type("1000")
    to_the_button(s)
    mark = s.mark()
    s.keys("Return")
    return mark


def the_end_of_the_run(s):
    return s.hear(re.compile(r"Simulazione terminata: 1\.000 lanci, media \d,\d+"), since=s.run_mark,
                  seconds=10)


def a_result_row_heard_whole(s):
    mark = s.mark()
    for _ in range(6):  # back from the button to the count of 7
        s.keys("shift+Tab")
    row = s.hear_from("Il numero 7 è stato ottenuto", "probabilità teorica", since=mark)
    # Its name, its role, its value whole and the rest of the row, each once.
    assert re.fullmatch(r"Il numero 7 è stato ottenuto \w+\. (\d+)\. volte, frequenza relativa "
                        r"0,\d{5}, probabilità teorica 0,1666667\.", row), row
    return row


def focus_back_to_n(s):
    # Along the focus order from the result boxes to "SCEGLI ANCORA IL NUMERO DI LANCI".
    mark = s.mark()
    for _ in range(7):
        s.keys("Tab")
    s.hear("SCEGLI ANCORA IL NUMERO DI LANCI", since=mark)
    mark = s.mark()
    s.keys("Return")
    return s.hear("Scegli di nuovo il numero di lanci", since=mark)


def the_throws_line_by_line(s):
    s.type("5")
    to_the_button(s)
    s.keys("Return")
    s.hear("Simulazione terminata: 5 lanci")
    mark = s.mark()
    for _ in range(12):  # back past the eleven counts to the drawing box
        s.keys("shift+Tab")
    s.hear("Risultati delle singole prove", since=mark)
    first = s.hear(re.compile(r"lancio 1: [1-6] e [1-6]"), since=mark)
    s.keys("Down")
    second = s.hear(re.compile(r"^lancio 2: [1-6] e [1-6]"))
    # On to "SCEGLI ANCORA IL NUMERO DI LANCI", which gives n back.
    for _ in range(13):
        s.keys("Tab")
    s.hear("SCEGLI ANCORA IL NUMERO DI LANCI")
    s.keys("Return")
    s.hear("Scegli di nuovo il numero di lanci")
    return [first, second]


def a_long_run_is_announced(s):
    s.type("400000000000")  # minutes of throws even on every core; cancelled long before
    to_the_button(s)
    mark = s.mark()
    s.keys("Return")
    dialog = s.hear("Simulazione in corso", seconds=15, since=mark)
    s.hear("Annulla", seconds=15, since=mark)
    s.cancel_mark = s.mark()
    s.keys("Escape")
    return dialog


def the_cancelled_run(s):
    return s.hear("Simulazione annullata", seconds=5, since=s.cancel_mark)


def give_up(signum, frame):
    raise Timeout(f"signal {signum}: the suite stops and closes its session")


def main():
    program = sys.argv[1]
    started = time.monotonic()
    # Stopped from outside or out of time, the session still ends every process it started.
    signal.signal(signal.SIGTERM, give_up)
    signal.signal(signal.SIGALRM, give_up)
    signal.alarm(DEADLINE_S)
    try:
        with OrcaSession(program) as s:
            check("a screen's title and a button's caption", the_start_menu, s)
            check("a button opens its screen, which is read", a_button_opens_its_screen, s)
            check("a screen's text is read when it opens", a_screen_reads_its_text_when_it_opens, s)
            check("a pair on \"Casi possibili\" is heard as one", a_pair_is_heard_as_one, s)
            back_to_the_two_dice(s)
            check("the pairs of a sum are heard one by one", the_pairs_of_a_sum, s)
            back_from_the_sum(s)
            check("the simulation screen opens on n", the_simulation_screen, s)
            s.run_mark = a_run_of_a_thousand(s)
            check("the end of a run is announced", the_end_of_the_run, s)
            check("a result row is heard whole, its value once", a_result_row_heard_whole, s)
            check("the focus back to n is announced", focus_back_to_n, s)
            check("the throws are read one a line", the_throws_line_by_line, s)
            check("a long run's progress dialog is announced", a_long_run_is_announced, s)
            check("a cancelled run is announced", the_cancelled_run, s)
    except (Timeout, AssertionError, subprocess.CalledProcessError) as e:
        if not any(r[0] == "FAIL" for r in results):
            results.append(("FAIL", "the session", str(e)))
            print(f"FAIL the session: {e}", flush=True)
    failed = [r for r in results if r[0] == "FAIL"]
    skipped = [r for r in results if r[0] == "SKIP"]
    print(f"{len(results) - len(failed) - len(skipped)} passed, {len(failed)} failed, "
          f"{len(skipped)} skipped in {time.monotonic() - started:.1f} s")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
