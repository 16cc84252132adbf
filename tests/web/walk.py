#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The duedadi developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The site in chromium, walked as a pupil would: the start menu, the two-dice screen, the 36
cases (their pixels against the Debian build's), a run of 1000 whose counts come back in the CSV
that SALVA downloads, a run of 10^9 timed, the chart, Eventi with a ready-made event; then the
same site served without the isolation headers, where a run still goes.
    walk.py SITE SHOTS [DEBIAN_SHOTS]
Screenshots and the downloaded files are left in SHOTS; the figures measured are printed.
"""
import json
import math
import os
import pathlib
import subprocess
import sys
import time

sys.path.insert(0, os.path.dirname(__file__))
sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "windows"))
from cromo import Chromium  # noqa: E402

site, shots = pathlib.Path(sys.argv[1]), pathlib.Path(sys.argv[2])
debian_shots = pathlib.Path(sys.argv[3]) if len(sys.argv) > 3 else None
shots.mkdir(parents=True, exist_ok=True)
downloads = shots / "scaricati"
server_script = pathlib.Path(__file__).resolve().parents[2] / "packaging" / "web" / "servi.py"


class Walk:
    def __init__(self, isolated):
        options = [] if isolated else ["--senza-isolamento"]
        self.server = subprocess.Popen(
            [sys.executable, str(server_script), str(site), "--port", "0", *options],
            stdout=subprocess.PIPE, text=True)
        self.url = self.server.stdout.readline().strip()
        self.page = Chromium(downloads=str(downloads))

    def close(self):
        self.page.close()
        self.server.kill()
        self.server.wait()

    def start(self, query=""):
        begun = time.monotonic()
        self.page.goto(self.url + query)
        self.page.wait_for("window.duedadi && window.duedadi.stato === 'avviato'", 120,
                           "the program to start")
        self.window("Menu")
        drawn = time.monotonic() - begun
        return drawn

    def controls(self):
        return json.loads(self.page.evaluate("loader.module().duedadiControls()"))

    def control(self, name, window):
        for c in self.controls():
            if c["name"] == name and c["window"] == window:
                return c
        return None

    def window(self, title, timeout=60):
        """Waits for a window of this title to be shown and active; returns its place."""
        end = time.monotonic() + timeout
        while time.monotonic() < end:
            for c in self.controls():
                if c["window"] == title and c["active"]:
                    # Shown is not yet drawn: the page paints on its next frames.
                    self.page.pump(1.0)
                    return c["inside"]
            self.page.pump(0.1)
        raise AssertionError("the window «%s» did not open" % title)

    def gone(self, title, timeout=30):
        end = time.monotonic() + timeout
        while time.monotonic() < end:
            if not any(c["window"] == title for c in self.controls()):
                return
            self.page.pump(0.1)
        raise AssertionError("the window «%s» did not close" % title)

    def click(self, name, window):
        c = self.control(name, window)
        if c is None:
            raise AssertionError("no control %s in «%s»" % (name, window))
        self.page.click(c["x"] + c["width"] // 2, c["y"] + c["height"] // 2)

    def text(self, name, window):
        c = self.control(name, window)
        return c["text"] if c else None

    def settled_shot(self, name, timeout=30):
        """A screenshot once two taken a moment apart are the same."""
        previous = self.page.screenshot()
        same = 0
        end = time.monotonic() + timeout
        while time.monotonic() < end:
            self.page.pump(0.5)
            now = self.page.screenshot()
            same = same + 1 if now == previous else 0
            if same == 2:
                (shots / (name + ".png")).write_bytes(now)
                return shots / (name + ".png")
            previous = now
        raise AssertionError("the page did not settle for the screenshot %s" % name)

    def count(self, name, window):
        """The number a count box holds, whole: from its tooltip where the box shows a short form
        ("167 mln"), without the dots that group its digits; None while it holds none."""
        c = self.control(name, window)
        if not c:
            return None
        digits = (c.get("whole") or c["text"]).replace(".", "").replace(" ", "")
        return int(digits) if digits.isdigit() else None

    def run(self, n, timeout):
        """Types n into the simulation screen and starts the run; returns its seconds. On the
        way it counts the looks at the screen that found the run part done, and the page's own
        clock notes the longest time it was kept from its loop (self.longest_ms)."""
        self.click("n", "Simulazione")
        self.page.type(str(n))
        self.page.evaluate("""window.ritmo = {ultimo: performance.now(), massimo: 0};
            clearInterval(window.ritmo.id);
            window.ritmo.id = setInterval(function () {
                const adesso = performance.now();
                window.ritmo.massimo = Math.max(window.ritmo.massimo, adesso - window.ritmo.ultimo);
                window.ritmo.ultimo = adesso;
            }, 10); true""")
        self.partway = 0
        begun = time.monotonic()
        self.page.key("Enter")
        end = begun + timeout
        # The boxes show the counts while the run goes on; they add up to n once it is over.
        while time.monotonic() < end:
            shown = [self.count("text1(%d)" % k, "Simulazione") for k in range(11)]
            if all(t is not None for t in shown):
                if sum(shown) == n:
                    seconds = time.monotonic() - begun
                    self.longest_ms = self.page.evaluate("window.ritmo.massimo")
                    return seconds
                if sum(shown) > 0:
                    self.partway += 1
            self.page.pump(0.1)
        raise AssertionError("the run of %d did not end in %d s" % (n, timeout))

    def counts(self):
        return [self.count("text1(%d)" % k, "Simulazione") for k in range(11)]


def crop(picture, place, out):
    x, y, w, h = place
    subprocess.run(["convert", str(picture), "-crop", "%dx%d+%d+%d" % (w, h, x, y), "+repage",
                    str(out)], check=True)


def differing_pixels(a, b):
    result = subprocess.run(["compare", "-metric", "AE", str(a), str(b), "null:"],
                            capture_output=True, text=True)
    return int(float(result.stderr.split()[0]))


def read_csv(path):
    text = path.read_bytes().decode("utf-8-sig")
    rows = [line.split(";") for line in text.split("\r\n") if line]
    first = next((i + 1 for i, r in enumerate(rows) if r[0] == "somma"), len(rows))
    counts = {}
    for r in rows[first:]:
        if len(r) < 2 or not r[0].isdigit() or not r[1].isdigit():
            break
        counts[int(r[0])] = int(r[1])
    return counts, {r[0]: r[1] for r in rows if len(r) >= 2}


def wait_download(before, timeout=60):
    end = time.monotonic() + timeout
    while time.monotonic() < end:
        now = {p for p in downloads.iterdir() if not p.name.endswith(".crdownload")}
        fresh = now - before
        if fresh:
            return fresh.pop()
        time.sleep(0.2)
    raise AssertionError("nothing was downloaded")


failures = []


def check(condition, what):
    print(("ok   " if condition else "FAIL ") + what, flush=True)
    if not condition:
        failures.append(what)


walk = Walk(isolated=True)
try:
    drawn = walk.start()
    print("the start menu drawn %.2f s after the page was asked for" % drawn)
    walk.settled_shot("menu")
    designed = {("Menu", "ravemo"): walk.control("ravemo", "Menu")}
    check(walk.page.evaluate("window.duedadi.isolata && window.duedadi.fili") is True,
          "the page served with the two headers is cross-origin isolated, and runs with threads")

    walk.page.key("Enter")
    walk.window("due dadi")
    designed[("due dadi", "Casiposs")] = walk.control("Casiposs", "due dadi")
    walk.settled_shot("due-dadi")
    check(walk.text("Casiposs", "due dadi") == "Visualizza tutti i casi possibili",
          "Enter on the start menu opened the two-dice screen")

    walk.click("Casiposs", "due dadi")
    cases = walk.window("Casi possibili")
    picture = walk.settled_shot("casi-possibili")
    crop(picture, cases, shots / "casi-possibili-finestra.png")
    if debian_shots:
        # The window maximised, less the frame each draws: the page's title bar is a few
        # pixels taller, so both are cut to the part they share, from the top left.
        theirs = debian_shots / "casi-possibili-finestra.png"
        mine = shots / "casi-possibili-finestra.png"
        sizes = [tuple(map(int, subprocess.run(["identify", "-format", "%w %h", str(p)],
                                               capture_output=True, text=True).stdout.split()))
                 for p in (theirs, mine)]
        common = (min(sizes[0][0], sizes[1][0]), min(sizes[0][1], sizes[1][1]))
        check(max(abs(sizes[0][0] - sizes[1][0]), abs(sizes[0][1] - sizes[1][1])) <= 12,
              "the 36 cases' window is about as big in the page (%dx%d) as on Debian (%dx%d)" %
              (*sizes[1], *sizes[0]))
        pair = shots / "confronto"
        for side, picture in (("debian", theirs), ("pagina", mine)):
            (pair / side).mkdir(parents=True, exist_ok=True)
            crop(picture, (0, 0, *common), pair / side / "casi-possibili.png")
        import same_places
        problems = same_places.compare(pair / "debian", pair / "pagina", "casi-possibili")
        for p in problems:
            print("     " + p)
        check(not problems, "the 36 cases show their shapes where the Debian build does")
        differ = differing_pixels(pair / "debian" / "casi-possibili.png",
                                  pair / "pagina" / "casi-possibili.png")
        print("the 36 cases: %d of %d pixels differ from the Debian build's (%.2f %%)" %
              (differ, common[0] * common[1], 100.0 * differ / (common[0] * common[1])))
    walk.page.key("Enter")
    walk.gone("Casi possibili")

    walk.click("simulazione", "due dadi")
    walk.window("Simulazione")
    seconds = walk.run(1000, 60)
    counts = walk.counts()
    walk.settled_shot("simulazione-1000")
    check(sum(counts) == 1000, "the counts of the run of 1000 add up to 1000 (%s)" % counts)
    frequencies = [walk.text("Text2(%d)" % k, "Simulazione") for k in range(11)]
    check(all(abs(float(f.replace(",", ".")) - c / 1000) < 0.0006
              for f, c in zip(frequencies, counts)),
          "the frequencies shown are the counts over 1000 (%s)" % frequencies)

    walk.click("Command4", "Simulazione")
    walk.window("Grafico")
    walk.settled_shot("grafico-1000")
    controls = [c for c in walk.controls() if c["window"] == "Grafico"]
    save = next((c for c in controls if c["text"] == "SALVA"), None)
    check(save is not None, "the chart has its SALVA")
    before = set(downloads.iterdir()) if downloads.exists() else set()
    downloads.mkdir(exist_ok=True)
    walk.page.click(save["x"] + save["width"] // 2, save["y"] + save["height"] // 2)
    walk.window("Salva i risultati")
    walk.settled_shot("salva")
    walk.page.key("Enter")
    saved = wait_download(before)
    walk.gone("Salva i risultati")
    walk.page.pump(1.0)
    by_sum, fields = read_csv(saved)
    expected = {s: counts[s - 2] for s in range(2, 13)}
    check(by_sum == expected, "the CSV downloaded (%s) holds the counts the screen shows" %
          saved.name)
    check(fields.get("numero di lanci") == "1000", "the CSV says the run was of 1000 throws")
    # STAMPA: the page of A4 as a PDF, offered as a download for the browser to print.
    before = set(downloads.iterdir())
    printing = next((c for c in controls if c["text"] == "STAMPA"), None)
    walk.page.click(printing["x"] + printing["width"] // 2, printing["y"] + printing["height"] // 2)
    printed = wait_download(before)
    text = subprocess.run(["pdftotext", str(printed), "-"], capture_output=True, text=True).stdout
    check(printed.suffix == ".pdf" and printed.read_bytes().startswith(b"%PDF") and
          "1000" in text.replace(".", ""), "STAMPA downloaded the page as a PDF (%s, %d bytes)" %
          (printed.name, printed.stat().st_size))
    # COPIA: the browser takes the picture of the charts, as PNG, where the page may write to
    # the clipboard (a secure origin; this one is on the machine itself).
    walk.page.call_on(walk.page.browser, "Browser.grantPermissions",
                      {"origin": walk.url.rstrip("/"),
                       "permissions": ["clipboardReadWrite", "clipboardSanitizedWrite"]})
    copy = next((c for c in controls if c["text"] == "COPIA"), None)
    walk.page.click(copy["x"] + copy["width"] // 2, copy["y"] + copy["height"] // 2)
    walk.page.pump(1.5)
    kinds = walk.page.evaluate("""navigator.clipboard.read().then(function (items) {
        return items.map(function (i) { return i.types.join(","); }).join(";"); },
        function (e) { return "refused: " + e; })""")
    check("image/png" in (kinds or ""), "COPIA put the charts on the clipboard (%s)" % kinds)
    close = next((c for c in controls if c["text"] == "CHIUDI"), None)
    walk.page.click(close["x"] + close["width"] // 2, close["y"] + close["height"] // 2)
    walk.gone("Grafico")

    walk.click("Command2", "Simulazione")
    walk.page.pump(0.5)
    big = 10**9
    seconds = walk.run(big, 600)
    counts = walk.counts()
    walk.settled_shot("simulazione-1000000000")
    print("a run of 10^9 throws in the page, on workers: %.1f s, %.0f million throws a second" %
          (seconds, big / seconds / 1e6))
    check(sum(counts) == big, "the counts of the run of 10^9 add up")
    print("while it ran the page showed it part done %d times; its loop was held at most %.0f ms"
          % (walk.partway, walk.longest_ms))
    # On workers the run may be over before a look finds it part done: the page's clock tells.
    check(walk.longest_ms < 1000, "the page kept answering while the run of 10^9 went on")
    for s, count in zip(range(2, 13), counts):
        p = (6 - abs(s - 7)) / 36
        if abs(count - big * p) > 6 * math.sqrt(big * p * (1 - p)):
            check(False, "the sum %d came out %d times in 10^9" % (s, count))
    walk.click("Command4", "Simulazione")
    walk.window("Grafico")
    walk.settled_shot("grafico")
    controls = [c for c in walk.controls() if c["window"] == "Grafico"]
    close = next(c for c in controls if c["text"] == "CHIUDI")
    walk.page.click(close["x"] + close["width"] // 2, close["y"] + close["height"] // 2)
    walk.gone("Grafico")
    walk.click("Command3", "Simulazione")
    walk.gone("Simulazione")

    walk.click("eventi", "due dadi")
    walk.window("Eventi")
    walk.click("sommaPari", "Eventi")
    walk.page.pump(1)
    texts = {c["text"] for c in walk.controls() if c["window"] == "Eventi"}
    check({"Evento A: somma pari", "Casi favorevoli: 18 su 36",
           "La probabilità è 18/36 cioè 1/2"} <= texts,
          "«somma pari» made event A of the 18 pairs of even sum, of probability 1/2")
    walk.settled_shot("eventi")
    for line in walk.page.console:
        if "exception" in line or "Aborted" in line:
            check(False, "the page said: " + line)
except Exception:
    # Where it stopped, for whoever reads the log.
    walk.page.screenshot(str(shots / "dove-si-e-fermato.png"))
    print("\n".join("page: " + line for line in walk.page.console[-20:]), file=sys.stderr)
    raise
finally:
    walk.close()

walk = Walk(isolated=False)
try:
    walk.start()
    check(walk.page.evaluate("window.duedadi.isolata || window.duedadi.fili") is False,
          "the page served without the headers is not isolated, and runs without threads")
    walk.page.key("Enter")
    walk.window("due dadi")
    walk.click("simulazione", "due dadi")
    walk.window("Simulazione")
    seconds = walk.run(10**9, 600)
    check(sum(walk.counts()) == 10**9, "without the headers a run of 10^9 went, its counts adding up")
    print("a run of 10^9 throws in the page, in slices on its loop: %.1f s, %.0f million throws "
          "a second" % (seconds, 1e9 / seconds / 1e6))
    print("while it ran the page showed it part done %d times; its loop was held at most %.0f ms"
          % (walk.partway, walk.longest_ms))
    check(walk.partway > 0 and walk.longest_ms < 1000,
          "the page kept answering while the run in slices went on")
finally:
    walk.close()

# "?adatta" is the page's "--adatta": every screen grows with its window, the same in both
# directions, as far as the window lets it; with threads and without, since the two programs
# read the address each in its own start.
for isolated in (True, False):
    walk = Walk(isolated=isolated)
    try:
        walk.start("?adatta")
        walk.settled_shot("menu-adatta" + ("-fili" if isolated else ""))
        for window, name in designed:
            if window != "Menu":
                walk.page.key("Enter")
                walk.window(window)
                walk.settled_shot("due-dadi-adatta" + ("-fili" if isolated else ""))
            # In the page's own pixels: what lies past them is cut off.
            page = walk.page.evaluate("[window.innerWidth, window.innerHeight]")
            cut = [c["name"] for c in walk.controls() if c["window"] == window and
                   (c["x"] + c["width"] > page[0] or c["y"] + c["height"] > page[1])]
            check(not cut, "with ?adatta%s nothing of «%s» lies past the page %dx%d (%s)" %
                  (" and threads" if isolated else "", window, *page, ", ".join(cut)))
            fitted, plain = walk.control(name, window), designed[(window, name)]
            inside = fitted["inside"]
            across, down = fitted["width"] / plain["width"], fitted["height"] / plain["height"]
            check(across > 1.05 and abs(across - down) < 0.03 * across and
                  fitted["x"] + fitted["width"] <= inside[0] + inside[2] and
                  fitted["y"] + fitted["height"] <= inside[1] + inside[3],
                  "with ?adatta%s %s of «%s» is %.2f times as wide and %.2f times as high as "
                  "without, inside its window" % (" and threads" if isolated else "", name, window,
                                                  across, down))
    finally:
        walk.close()

if failures:
    print("FAIL: %d checks of the page failed" % len(failures), file=sys.stderr)
    sys.exit(1)
print("the walk of the page passed")
