#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The duedadi developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The lesson as a blind pupil follows it: Orca speaking, the keyboard only.
    screen_reader_tests.py path/to/duedadi   (on an X display with a window manager)
Each check waits for what Orca says, up to a few seconds, and prints it; a check whose part of
the program is not there yet is reported as skipped, with what it waits for."""
import datetime
import os
import re
import signal
import subprocess
import sys
import time

from orcasession import OrcaSession, Timeout

results = []
# Each check's name with the first key it sent and the first it did not, for its timings.
steps = []
# Sanitizer and emulated builds run the program that many times slower.
TIME_FACTOR = max(1.0, float(os.environ.get("DUEDADI_TEST_TIME_FACTOR") or 1))
SLOWED = TIME_FACTOR > 1
# The whole suite ends well within this, however the session goes, and within the test's own
# timeout, which grows by the same factor; the walk takes about a minute in a plain build.
DEADLINE_S = int(150 * TIME_FACTOR)

# Parts that the checks below listen for but that the program does not say yet; each names what
# it waits for. Empty when everything is in place.
NOT_YET = {
}


def check(name, body, session):
    first = len(session.pressed)
    try:
        run_check(name, body, session)
    finally:
        steps.append((name, first, len(session.pressed)))


def step(name, body, session):
    """A move between checks that checks nothing itself; its keys are timed as a check's."""
    first = len(session.pressed)
    try:
        return body(session)
    finally:
        steps.append((name, first, len(session.pressed)))


def median(values):
    ordered = sorted(values)
    middle = len(ordered) // 2
    return ordered[middle] if len(ordered) % 2 else (ordered[middle - 1] + ordered[middle]) / 2


def report_answers(session):
    """From Orca's log, the time from each key to the first speech after it, step by step and
    over the whole walk: printed, never asserted, since a shared machine makes it vary."""
    print("From key to Orca's first speech (ms), from its log:", flush=True)
    def line(answered, name):
        times = [ms for _, ms in answered]
        key, worst = max(answered, key=lambda a: a[1])
        print(f"  {len(times):3d} keys, median {median(times):5.0f}, worst {worst:5.0f} ({key}): "
              f"{name}", flush=True)

    every = []
    for name, first, last in steps:
        answered = session.answers(first, last)
        every += answered
        if answered:
            line(answered, name)
    if every:
        line(every, "the whole walk")


def run_check(name, body, session):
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
    mark = s.mark()  # Orca can speak before the window is seen active
    s.keys("Return")
    s.wait_window("due dadi")
    title = s.hear(re.compile(r"^due dadi\b"), since=mark)
    button = s.hear("Visualizza tutti i casi possibili", since=mark)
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


# A pair of the 36 cases, or the die that heads its row or its column.
PAIR_OR_DIE = re.compile(r"dado giallo \d e dado azzurro \d, somma \d+"
                         r"|dado giallo \d|dado azzurro \d")


def up_and_down_say_one_pair(s):
    """From (2, 2), Up, Down and Right are each answered by the pair reached, said once: no die
    of a header before it, only the number of its row or its column when that changes; a row
    read whole would be six pairs. Right comes last: it stays in its row, so nothing of a row can
    follow it, and what Orca said from Up to its pair is all that the three keys said."""
    moves = [("Up", "riga 1", "dado giallo 1 e dado azzurro 2, somma 3"),
             ("Down", "riga 2", "dado giallo 2 e dado azzurro 2, somma 4"),
             ("Right", "colonna 3", "dado giallo 2 e dado azzurro 3, somma 5")]
    start = s.mark()
    for key, _, pair in moves:
        mark = s.mark()
        s.keys(key)
        s.hear(pair, since=mark, seconds=5)
    said = s.spoken_since(start)
    last = next(i for i, u in enumerate(said) if moves[-1][2] in u)
    heard = PAIR_OR_DIE.findall(" ".join(said[:last + 1]))
    wanted = [pair for _, _, pair in moves]
    assert heard == wanted, f"heard {heard}, not {wanted}"
    # Orca's own words for them, in Italian or in English.
    places = [("riga" if kind in ("riga", "row") else "colonna") + " " + number
              for kind, number in re.findall(r"\b(riga|row|colonna|column) (\d)\b",
                                             " ".join(said[:last + 1]))]
    assert places == [place for _, place, _ in moves], f"heard the places {places}"
    return said[:last + 1]


def flat_review_keeps_each_pair_whole(s):
    """Two rows down from (2, 3), flat review's line at the focus is row 4: the six pairs in
    order, each whole and no die of its own, the pair (4, 4) too, which stands higher."""
    mark = s.mark()
    s.keys("Down", "Down")
    s.hear("dado giallo 4 e dado azzurro 3, somma 7", seconds=5, since=mark)
    mark = s.mark()
    s.keys("KP_Up")  # flat review, the line at the focus
    line = s.hear("dado giallo 4 e dado azzurro 6, somma 10", seconds=5, since=mark)
    heard = PAIR_OR_DIE.findall(line)
    wanted = [f"dado giallo 4 e dado azzurro {j}, somma {4 + j}" for j in range(1, 7)]
    assert heard == wanted, f"heard {heard}, not {wanted}"
    return line


def the_first_and_last_case(s):
    mark = s.mark()
    s.keys("ctrl+End")
    last = s.hear("dado giallo 6 e dado azzurro 6, somma 12", since=mark, seconds=5)
    s.keys("ctrl+Home")
    first = s.hear("dado giallo 1 e dado azzurro 1, somma 2", since=mark, seconds=5)
    return [last, first]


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
    """From the two-dice screen to "Numero 7" through the favourable-cases menu, where the arrows
    and the digits go through the sums by number, each heard with its number first; its six pairs
    are read in reading order with Down and Up, each with its place among them, Home and End to
    the first and the last."""
    mark = s.mark()
    s.keys("Tab")
    s.hear("Visualizza tutti i casi favorevoli", since=mark)
    s.keys("Return")
    s.wait_window("Casi favorevoli")
    heard = []
    mark = s.mark()
    s.keys("Right")
    heard.append(s.hear(re.compile(r"^3, casi favorevoli"), since=mark))
    mark = s.mark()
    s.keys("1", "2")
    heard.append(s.hear(re.compile(r"^12, casi favorevoli"), since=mark))
    mark = s.mark()
    s.keys("7")
    heard.append(s.hear(re.compile(r"^7, casi favorevoli"), since=mark))
    mark = s.mark()
    s.keys("Return")
    s.wait_window("Numero 7")
    s.hear("favorevoli all'uscita del numero 7", since=mark)
    s.hear("Torna", since=mark)
    mark = s.mark()
    s.keys("Tab")
    heard.append(s.hear_from("somma 7", "1 di 6", since=mark, seconds=5))
    for place in (2, 3):
        mark = s.mark()
        s.keys("Down")
        heard.append(s.hear_from("somma 7", f"{place} di 6", since=mark, seconds=5))
    mark = s.mark()
    s.keys("Up")
    heard.append(s.hear_from("somma 7", "2 di 6", since=mark, seconds=5))
    mark = s.mark()
    s.keys("End")
    heard.append(s.hear_from("dado giallo 6 e dado azzurro 1, somma 7", "6 di 6", since=mark,
                             seconds=5))
    mark = s.mark()
    s.keys("Home")
    heard.append(s.hear_from("dado giallo 1 e dado azzurro 6, somma 7", "1 di 6", since=mark,
                             seconds=5))
    return heard


def a_probability_heard_as_a_voice_says_it(s):
    """The window's own description, read by Orca's "where am I" for the window title, holds the
    probability sentence; here it is read from the sentence spoken when the screen opened."""
    said = " ".join(s.spoken_since(0))
    found = re.search(r"Quindi la probabilità che esca il numero sette è [^.']*per cento", said)
    assert found, said[-2000:]
    assert "/" not in found.group(0), found.group(0)
    return found.group(0)


def a_zoom_step_is_announced(s):
    mark = s.mark()
    s.keys("ctrl+KP_Add")
    bigger = s.hear("ingrandimento 125 per cento", since=mark, seconds=5)
    mark = s.mark()
    s.keys("ctrl+0")
    back = s.hear("ingrandimento 100 per cento", since=mark, seconds=5)
    return [bigger, back]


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
    s.keys("shift+Tab", "shift+Tab", "shift+Tab")  # back from "numero 7" past the first button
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


def tab_until(s, wanted, most=8, back=False):
    """Tab (or Shift + Tab) until Orca says `wanted`; returns what it said."""
    mark = s.mark()
    for _ in range(most):
        s.keys("shift+Tab" if back else "Tab")
        try:
            return s.hear(wanted, seconds=2, since=mark)
        except Timeout:
            continue
    return s.hear(wanted, seconds=1, since=mark)


def tabs(s, count, wanted, back=False):
    """`count` presses of Tab (or Shift + Tab) along the designed order, then what Orca said of
    the control reached, which is to contain `wanted`."""
    mark = s.mark()
    s.keys(*["shift+Tab" if back else "Tab"] * count)
    return s.hear(wanted, seconds=5, since=mark)


def a_run_of_a_thousand(s):
    s.type("1000")
    mark = s.mark()
    s.keys("Return")  # Enter in n starts the run
    return mark


def the_end_of_the_run(s):
    return s.hear(re.compile(r"Simulazione terminata: 1\.000 lanci, media \d(,\d{1,3})?\b"),
                  since=s.run_mark, seconds=10)


def a_result_row_heard_whole(s):
    """The results are one table after "VISUALIZZA I RISULTATI": each row one sentence."""
    tab_until(s, "somma 2:")
    mark = s.mark()
    for _ in range(5):
        s.keys("Down")
    row = s.hear("somma 7:", since=mark)
    assert re.search(r"somma 7: \d+ volte su 1000, \d+(,\d)? per cento; in teoria 1 su 6, cioè "
                     r"16,7 per cento", row), row
    return row


def the_mean_beside_its_theory(s):
    mark = s.mark()
    s.keys("End")
    deviation = s.hear(re.compile(r"scarto quadratico medio \d(,\d{1,3})?, in teoria 2,415"),
                       since=mark)
    mark = s.mark()
    s.keys("Up")
    mean = s.hear(re.compile(r"media \d(,\d{1,3})?, in teoria 7"), since=mark)
    return [mean, deviation]


def the_chart_speaks(s):
    """GRAFICO opens the chart on the chosen sum; Right chooses the next, whose bar and story of
    checkpoints are said; COPIA says what it copied."""
    mark = s.mark()
    tab_until(s, "GRAFICO")
    s.keys("Return")
    s.wait_window("Grafico")
    s.hear("grafico delle frequenze", since=mark)
    # One sentence, not the whole description, as the chart takes the focus.
    s.hear(re.compile(r"1\.000 lanci, somma 7: [\d,]+ per cento, in teoria 16,7 per cento, "
                      r"(dentro|fuori).* fascia del 95 per cento delle prove\. Invio: "),
           since=mark)
    mark = s.mark()
    pressed = datetime.datetime.now()
    s.keys("Right")
    # Orca names the role in the language of the machine.
    bar = s.hear(re.compile(r"^(?:notification|notifica) somma 8: [\d,]+ per cento, in teoria 13,9 per cento\. "
                            r"dopo 10 lanci .*dopo 1000 lanci [\d,]+ per cento: "),
                 seconds=5, since=mark)
    mark = s.mark()
    s.keys("ctrl+c")
    copied = s.hear("Copiati negli appunti il grafico e i suoi dati", seconds=5, since=mark)
    answered = s.first_speech_after(mark, pressed)
    return [f"{bar} (first words {answered:.0f} ms after the key)", copied]


def the_chart_on_request(s):
    """Typed "1" then "2", the chart chooses 12; Enter tells the whole description; CANCELLA LE
    PROVE says what it cleared; SALVA's dialog, closed with Esc, gives the focus back to SALVA on
    the chart, whence Shift + Tab goes back to the chart, on 8 again."""
    heard = []
    mark = s.mark()
    s.keys("1", "2")
    heard.append(s.hear(re.compile(r"^notifica(?:tion)? somma 12: "), seconds=5, since=mark))
    mark = s.mark()
    s.keys("Return")
    heard.append(s.hear(re.compile(r"^notifica(?:tion)? 1\.000 lanci su 1\.000\. somma 2: "
                                   r"frequenza relativa .*somma 12 dopo 1\.000 lanci: "),
                        seconds=5, since=mark))
    mark = s.mark()
    s.keys("8")
    s.hear(re.compile(r"^notifica(?:tion)? somma 8: "), seconds=5, since=mark)
    tab_until(s, "CANCELLA LE PROVE")
    mark = s.mark()
    s.keys("Return")
    heard.append(s.hear("Nessuna prova precedente da cancellare; resta quella dell'ultima "
                        "simulazione", seconds=5, since=mark))
    tab_until(s, "SALVA")
    s.keys("Return")
    s.wait_window("Salva i risultati")
    mark = s.mark()
    s.keys("Escape")
    s.wait_window("Grafico")
    heard.append(s.hear("SALVA", seconds=5, since=mark))
    tab_until(s, "grafico delle frequenze", back=True)
    return heard


def the_chart_as_a_table(s):
    """Tab after the chart reaches its table: a bar a row, then the chosen sum at its checkpoints,
    walked with the arrows; flat review reads them one a line. Esc closes the chart."""
    mark = s.mark()
    s.keys("Tab")
    bar = s.hear(re.compile(r"somma 2: [\d,]+ per cento, in teoria 2,8 per cento"), seconds=5,
                 since=mark)
    mark = s.mark()
    s.keys("End")
    checkpoint = s.hear(re.compile(r"somma 8 dopo 1000 lanci: [\d,]+ per cento"), seconds=5,
                        since=mark)
    mark = s.mark()
    s.keys("KP_Home")  # flat review, the line above
    reviewed = s.hear(re.compile(r"somma 8 dopo 100 lanci: [\d,]+ per cento"), seconds=5,
                      since=mark)
    s.keys("Escape")
    s.wait_window("Simulazione")
    return [bar, checkpoint, reviewed]


def focus_back_to_n(s):
    """From the table to "SCEGLI ANCORA IL NUMERO DI LANCI", whose answer is timed by Orca's own
    clock and reported: the focus back on n, then the announcement."""
    tab_until(s, "SCEGLI ANCORA IL NUMERO DI LANCI")
    mark = s.mark()
    pressed = datetime.datetime.now()
    s.keys("Return")
    heard = s.hear_from("Quanti lanci vuoi eseguire?", "Scegli di nuovo il numero di lanci",
                        since=mark)
    return f"{heard} (first words {s.first_speech_after(mark, pressed):.0f} ms after the key)"


def the_throws_line_by_line(s):
    s.type("5")
    s.keys("Return")
    s.hear("Simulazione terminata: 5 lanci")
    mark = s.mark()
    tab_until(s, "Risultati delle singole prove", back=True)
    first = s.hear(re.compile(r"lancio 1: [1-6] e [1-6]"), since=mark)
    mark = s.mark()
    s.keys("Down")
    second = s.hear(re.compile(r"^lancio 2: [1-6] e [1-6]"), since=mark)
    tab_until(s, "SCEGLI ANCORA IL NUMERO DI LANCI")
    s.keys("Return")
    s.hear("Scegli di nuovo il numero di lanci")
    return [first, second]


def the_throws_box_says_why_it_is_empty(s):
    s.type("100")
    s.keys("Return")
    s.hear("Simulazione terminata: 100 lanci", seconds=10)
    heard = tab_until(s, "da 85 lanci in su i singoli lanci non vengono mostrati", back=True)
    tab_until(s, "SCEGLI ANCORA IL NUMERO DI LANCI")
    s.keys("Return")
    s.hear("Scegli di nuovo il numero di lanci")
    return heard


def a_long_run_is_announced(s):
    """A long run shows its progress in the throws box, and FERMA takes the focus."""
    s.type("4000000000000")  # minutes of throws even on every core; stopped long before
    mark = s.mark()
    s.long_run_mark = mark
    s.keys("Return")
    return s.hear("FERMA", seconds=15, since=mark)


def the_time_left_on_request(s):
    """Orca's "where am I" on FERMA says the throws done and the time left, once it is known.
    Asked once the program has said the time left: each KP_Enter that Orca answers too late for
    Qt's bridge reaches FERMA as well, and stops the run, so the fewer the better."""
    s.hear("tempo rimasto circa", seconds=15, since=s.long_run_mark)
    deadline = time.monotonic() + 15
    while True:
        mark = s.mark()
        s.keys("KP_Enter")
        try:
            return s.hear(re.compile(r"FERMA.*lanci su .*tempo rimasto circa \d+ "), seconds=2,
                          since=mark)
        except Timeout:
            if time.monotonic() > deadline:
                raise


def stop_the_long_run(s):
    s.stop_mark = s.mark()
    s.keys("Escape")


def the_stopped_run(s):
    return s.hear("Simulazione fermata dopo", seconds=5, since=s.stop_mark)


# --- Eventi -----------------------------------------------------------------------------------

def back_from_the_simulation(s):
    """With Tab to the simulation screen's TORNA, and back to the two-dice screen."""
    tab_until(s, "TORNA", most=30)
    s.keys("Return")
    s.wait_window("due dadi")


def eventi_opens(s):
    mark = s.mark()
    tab_until(s, "Scegli tu un evento e calcola la sua probabilità")
    s.keys("Return")
    s.wait_window("Eventi")
    text = s.hear("Un evento è un insieme di casi possibili", since=mark)
    button = s.hear("evento A", since=mark)
    return [text, button]


def a_ready_made_event_says_its_probability(s):
    tab_until(s, "somma pari")
    mark = s.mark()
    s.keys("space")
    return s.hear("Evento A, somma pari: 18 casi su 36, probabilità 1 su 2, cioè 50 per cento",
                  since=mark, seconds=5)


def a_pair_says_its_new_state(s):
    """Along Tab past the ready-made events, the contrary and CANCELLA to the table, whose pairs
    Space chooses: the pair keeps the focus and its new state is heard at once, with the event it
    makes."""
    # The other five ready-made events, EVENTO CONTRARIO and CANCELLA.
    tabs(s, 8, "dado giallo 1 e dado azzurro 1, somma 2")
    mark = s.mark()
    s.keys("Right")
    s.hear("dado giallo 1 e dado azzurro 2, somma 3", since=mark, seconds=5)
    mark = s.mark()
    s.keys("space")
    chosen = s.hear("scelto per A. Evento A: 19 casi su 36, probabilità 19 su 36, cioè 52,8 per "
                    "cento", since=mark, seconds=5)
    mark = s.mark()
    s.keys("space")
    dropped = s.hear("non scelto. Evento A: 18 casi su 36, probabilità 1 su 2", since=mark,
                     seconds=5)
    return [chosen, dropped]


def choosing_b_says_both_events(s):
    """The switch says which event is being chosen; B chosen says A e B, A o B, whether they
    are incompatible and the rule."""
    tabs(s, 9, "evento B", back=True)
    mark = s.mark()
    s.keys("space")
    switched = s.hear("Stai scegliendo l'evento B", since=mark, seconds=5)
    tab_until(s, "i due dadi sono uguali")
    mark = s.mark()
    s.keys("space")
    both = s.hear_from("Evento B, i due dadi sono uguali: 6 casi su 36",
                       "P di A o B uguale P di A più P di B meno P di A e B", since=mark,
                       seconds=10)
    for wanted in ("A e B: 6 casi su 36", "A o B: 18 casi su 36", "non sono incompatibili"):
        assert wanted in both, f"{wanted!r} not in {both!r}"
    return [switched, both]


def the_contrary_says_its_formula(s):
    tabs(s, 5, "EVENTO CONTRARIO")
    mark = s.mark()
    s.keys("space")
    return s.hear("Evento contrario: 1 meno 6 su 36 uguale 30 su 36", since=mark, seconds=5)


def ten_throws_heard_with_their_dice(s):
    # CANCELLA, the table, LANCIA.
    tabs(s, 4, "LANCIA 10 VOLTE")
    mark = s.mark()
    s.keys("space")
    return s.hear(re.compile(r"10 lanci: (?:[1-6] e [1-6], ){9}[1-6] e [1-6]\. "
                             r"A si è verificato \d+ volt[ae] su 10 lanci"), since=mark,
                  seconds=15)


def a_run_on_eventi_ends(s):
    """Enter in n starts a run, whose end says each event's frequency beside its probability."""
    tab_until(s, "Quanti lanci vuoi simulare?")
    s.type("360")
    mark = s.mark()
    s.keys("Return")
    return s.hear(re.compile(r"Simulazione terminata: 360 lanci\. A: \d+(,\d)? per cento; in "
                             r"teoria 1 su 2, cioè 50 per cento\. B: "), since=mark, seconds=10)


def a_long_run_on_eventi(s):
    """SIMULA of a long run is heard starting and, once its time left is known, progressing;
    Esc stops it, and that is heard too. n keeps 360, which ten more zeros make 3.600 miliardi."""
    tab_until(s, "Quanti lanci vuoi simulare?", back=True)
    s.keys("End")
    s.type("0000000000")
    tab_until(s, "SIMULA")
    mark = s.mark()
    s.keys("space")
    started = s.hear("Simulazione in corso: 0 lanci su 3.600 miliardi", since=mark, seconds=5)
    progress = s.hear(re.compile(r"lanci su 3\.600 miliardi, tempo rimasto circa"), since=mark,
                      seconds=15)
    mark = s.mark()
    s.keys("Escape")
    stopped = s.hear("Simulazione fermata dopo", since=mark, seconds=5)
    return [started, progress, stopped]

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
            s.on_close = report_answers
            check("a screen's title and a button's caption", the_start_menu, s)
            check("a button opens its screen, which is read", a_button_opens_its_screen, s)
            check("a screen's text is read when it opens", a_screen_reads_its_text_when_it_opens, s)
            check("a pair on \"Casi possibili\" is heard as one", a_pair_is_heard_as_one, s)
            check("Up and Down on \"Casi possibili\" say one pair, and its row or column when it "
                  "changes",
                  up_and_down_say_one_pair, s)
            check("flat review reads a row of the 36 cases, each pair whole",
                  flat_review_keeps_each_pair_whole, s)
            check("Ctrl + End and Ctrl + Home reach the last and the first case",
                  the_first_and_last_case, s)
            step("back to the two-dice screen", back_to_the_two_dice, s)
            check("the pairs of a sum are heard in reading order, each with its place",
                  the_pairs_of_a_sum, s)
            check("a sum's probability is heard as a voice says it",
                  a_probability_heard_as_a_voice_says_it, s)
            check("a zoom step is announced", a_zoom_step_is_announced, s)
            step("back from the sum to the two-dice screen", back_from_the_sum, s)
            check("the simulation screen opens on n", the_simulation_screen, s)
            s.run_mark = step("a run of a thousand", a_run_of_a_thousand, s)
            check("the end of a run is announced", the_end_of_the_run, s)
            check("a result row is one sentence in a table, in per cent beside its theory",
                  a_result_row_heard_whole, s)
            check("the mean and the deviation beside their theory", the_mean_beside_its_theory, s)
            check("the chart says the chosen sum and its story, COPIA what it copied",
                  the_chart_speaks, s)
            check("the chart on request: typed 12, its whole description, what CANCELLA "
                  "cleared, the focus back after SALVA", the_chart_on_request, s)
            check("the chart's bars and checkpoints are a table, read in flat review too",
                  the_chart_as_a_table, s)
            check("the focus back to n is announced", focus_back_to_n, s)
            check("the throws are read one a line", the_throws_line_by_line, s)
            check("the throws box says why it is empty", the_throws_box_says_why_it_is_empty, s)
            check("a long run's progress is announced", a_long_run_is_announced, s)
            if SLOWED:
                # Orca takes "where am I" from the key's grab; under a sanitizer the desktop is so
                # slow that the grab can let the key through to FERMA, which would end the run.
                results.append(("SKIP", "the time left is spoken on request", "a plain build"))
                print("SKIP the time left is spoken on request: only in a plain build", flush=True)
            else:
                check("the time left is spoken on request", the_time_left_on_request, s)
            step("Esc stops the long run", stop_the_long_run, s)
            check("a stopped run is announced", the_stopped_run, s)
            step("back from the simulation to the two-dice screen", back_from_the_simulation, s)
            check("Eventi opens, and its text is read", eventi_opens, s)
            check("\"somma pari\" is heard with 1 su 2 and 50 per cento",
                  a_ready_made_event_says_its_probability, s)
            check("a pair of Eventi says its new state and its event", a_pair_says_its_new_state,
                  s)
            check("choosing B is heard with A e B, A o B and the rule",
                  choosing_b_says_both_events, s)
            check("EVENTO CONTRARIO says its formula", the_contrary_says_its_formula, s)
            check("LANCIA 10 VOLTE's throws are heard with their dice",
                  ten_throws_heard_with_their_dice, s)
            check("a run on Eventi is heard ending", a_run_on_eventi_ends, s)
            check("SIMULA on Eventi is heard starting, progressing and stopped",
                  a_long_run_on_eventi, s)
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
