# SPDX-FileCopyrightText: 2026 The duedadi developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""One private screen-reader session on the X display we are given: a session bus of its own,
speech-dispatcher with espeak-ng and a silent audio output, Orca with braille off and a debug log,
and the program. What Orca says is read back from the log's "SPEECH OUTPUT" lines; the program
is driven with xdotool, as a pupil's keyboard would. Every process the session starts, and every
process those start, is ended when it closes."""
import ctypes
import datetime
import json
import os
import re
import select
import shutil
import signal
import subprocess
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
PR_SET_PDEATHSIG = 1
PR_SET_CHILD_SUBREAPER = 36
STAMP = re.compile(r"^\d\d:\d\d:\d\d\.\d+ - ")
# Flat review's lines are written with their voice in brackets.
SPOKEN = re.compile(r"^SPEECH OUTPUT: '(.*)'(?: voice=\S+)? ?\[?\{.*\}\]?$", re.S)


class Timeout(Exception):
    pass


def children_of(pids):
    """Every living process below `pids`, parents before children."""
    parent = {}
    for entry in os.listdir("/proc"):
        if not entry.isdigit():
            continue
        try:
            with open(f"/proc/{entry}/stat") as stat:
                fields = stat.read().rsplit(")", 1)[1].split()
        except OSError:
            continue
        parent[int(entry)] = int(fields[1])
    found = []
    frontier = list(pids)
    while frontier:
        below = [p for p, pp in parent.items() if pp in frontier and p not in found]
        found.extend(below)
        frontier = below
    return found


class OrcaSession:
    def __init__(self, program, language="it_IT.UTF-8"):
        self.program = program
        self.language = language
        self.dir = tempfile.mkdtemp(prefix="duedadi-orca-")
        self.log = os.path.join(self.dir, "orca.log")
        self.processes = []
        self.read_upto = 0  # entries of the log already handed out
        self.entries = []
        self.stamps = []  # the clock time Orca wrote each entry at, as "HH:MM:SS.ffffff"
        self.pending = ""
        self.pressed = []  # every key sent: its name, the clock time before it, the log's mark
        self.on_close = None  # called with the session as it closes, while its log is there

    # --- start and stop -------------------------------------------------------------------

    def __enter__(self):
        # Orphans of the session (daemons that the bus or the speech server started) come back
        # to us, so that none is left behind when the session closes.
        libc = ctypes.CDLL(None, use_errno=True)
        libc.prctl(PR_SET_CHILD_SUBREAPER, 1, 0, 0, 0)
        # When the display's script goes, the display goes with it: end the session then too.
        libc.prctl(PR_SET_PDEATHSIG, signal.SIGTERM, 0, 0, 0)
        try:
            self.env = self._environment()
            self._start_bus()
            self._start_speech()
            self._start_orca()
            self._start_program()
        except BaseException:
            self.close()
            raise
        return self

    def __exit__(self, *exc):
        self.close()
        return False

    def _environment(self):
        home = os.path.join(self.dir, "home")
        runtime = os.path.join(self.dir, "run")
        for d in (home, runtime):
            os.makedirs(d, mode=0o700)
        env = dict(os.environ)
        for key in [k for k in env if k.startswith(("XDG_", "DBUS_", "SPEECHD_", "AT_SPI"))]:
            del env[key]
        env.update(
            HOME=home,
            XDG_RUNTIME_DIR=runtime,
            XDG_CONFIG_HOME=os.path.join(home, ".config"),
            XDG_DATA_HOME=os.path.join(home, ".local", "share"),
            XDG_CACHE_HOME=os.path.join(home, ".cache"),
            GSETTINGS_BACKEND="memory",
            LANG=self.language,
            LANGUAGE=self.language.split("_")[0],
            SPEECHD_ADDRESS="unix_socket:" + os.path.join(self.dir, "speechd.sock"),
            QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1",
            QT_QPA_PLATFORM="xcb",
        )
        return env

    def _spawn(self, args, env=None, **kwargs):
        process = subprocess.Popen(args, env=env or self.env, stdin=subprocess.DEVNULL, **kwargs)
        self.processes.append(process)
        return process

    def _start_bus(self):
        bus = self._spawn(
            ["dbus-daemon", "--session", "--nofork", "--nopidfile", "--print-address=1",
             "--address=unix:path=" + os.path.join(self.dir, "bus")],
            stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
        ready, _, _ = select.select([bus.stdout], [], [], 10)
        if not ready:
            raise Timeout("the session bus gave no address")
        address = bus.stdout.readline().decode().strip()
        if not address:
            raise Timeout("the session bus ended at once")
        self.env["DBUS_SESSION_BUS_ADDRESS"] = address

    def _start_speech(self):
        conf = os.path.join(self.dir, "speechd")
        os.makedirs(os.path.join(conf, "modules"))
        os.makedirs(os.path.join(conf, "clients"))
        with open(os.path.join(conf, "modules", "espeak-ng.conf"), "w") as f:
            f.write("EspeakIndexing 1\n")
        # ALSA's null device takes the sound and plays nothing, at once: speech ends and is
        # acknowledged as on a machine with speakers.
        with open(os.path.join(conf, "speechd.conf"), "w") as f:
            f.write('LogLevel 3\n'
                    f'LogDir "{conf}"\n'
                    'AudioOutputMethod "alsa"\n'
                    'AudioALSADevice "null"\n'
                    'AddModule "espeak-ng" "sd_espeak-ng" "espeak-ng.conf"\n'
                    'DefaultModule espeak-ng\n'
                    f'DefaultLanguage "{self.language[:2]}"\n')
        socket = os.path.join(self.dir, "speechd.sock")
        self._spawn(["speech-dispatcher", "--run-single", "--timeout", "0", "--config-dir", conf,
                     "--communication-method", "unix_socket", "--socket-path", socket,
                     "--pid-file", os.path.join(conf, "pid")],
                    # It stops at once if the C library lacks the locale; its voice's language
                    # is set above.
                    env=dict({k: v for k, v in self.env.items() if not k.startswith("LC_")},
                             LANG="C.UTF-8", LANGUAGE=""),
                    stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self._wait(lambda: os.path.exists(socket), 10, "the speech server's socket")

    def _start_orca(self):
        prefs = os.path.join(self.dir, "orca")
        os.makedirs(prefs)
        # Without a braille display Orca 43 would wait for one forever.
        with open(os.path.join(prefs, "user-settings.conf"), "w") as f:
            json.dump({"general": {"enableBraille": False, "enableBrailleMonitor": False,
                                   "enableSpeech": True, "enableSound": False,
                                   # Keys are not echoed, so that the log holds what the
                                   # program said and nothing else.
                                   "enableKeyEcho": False, "enableEchoByCharacter": False,
                                   "enableEchoByWord": False, "enableEchoBySentence": False,
                                   "speechServerFactory": "orca.speechdispatcherfactory"},
                       "profiles": {"default": {"profile": ["Default", "default"]}},
                       "pronunciations": {}, "keybindings": {}}, f)
        open(self.log, "w").close()
        self._spawn(["/usr/bin/python3", os.path.join(HERE, "launch_orca.py"), "--user-prefs",
                     prefs, "--disable", "braille,braille-monitor", "--debug-file", self.log],
                    stdout=subprocess.DEVNULL, stderr=open(self.log + ".stderr", "w"))
        self.wait_log(lambda e: "ORCA: Starting ATSPI registry." in e, 30, "Orca to start")

    def _start_program(self):
        self.app = self._spawn([self.program], stdout=subprocess.DEVNULL,
                               stderr=open(os.path.join(self.dir, "program.stderr"), "w"))

    def close(self):
        if self.on_close:
            try:
                self.on_close(self)
            finally:
                self.on_close = None
        mine = [p.pid for p in self.processes]
        everyone = mine + children_of(mine)
        for process in reversed(self.processes):
            if process.poll() is None:
                process.terminate()
        deadline = time.monotonic() + 3
        for process in self.processes:
            try:
                process.wait(max(0.1, deadline - time.monotonic()))
            except subprocess.TimeoutExpired:
                process.kill()
                process.wait()
        for pid in everyone + children_of([os.getpid()]):
            try:
                os.kill(pid, signal.SIGKILL)
            except ProcessLookupError:
                pass
        # Reap what came back to us as orphans.
        while True:
            try:
                if os.waitpid(-1, os.WNOHANG) == (0, 0):
                    break
            except ChildProcessError:
                break
        self.processes = []
        if os.environ.get("DUEDADI_KEEP_ORCA_LOG"):
            print("Orca's log:", self.log)
        else:
            shutil.rmtree(self.dir, ignore_errors=True)

    # --- what Orca wrote ------------------------------------------------------------------

    def _read_entries(self):
        """New entries of the log; an entry is one stamped line with its continuation lines."""
        with open(self.log, encoding="utf-8", errors="replace") as f:
            f.seek(getattr(self, "offset", 0))
            text = f.read()
            self.offset = f.tell()
        text = self.pending + text
        lines = text.split("\n")
        self.pending = lines.pop()  # not yet ended by a newline
        for line in lines:
            if STAMP.match(line):
                self.entries.append(STAMP.sub("", line))
                self.stamps.append(line[:line.index(" - ")])
            elif line.startswith(" " * 18) and self.entries:
                self.entries[-1] += "\n" + line[18:]
            else:
                self.entries.append(line)
                self.stamps.append(None)

    def _wait(self, condition, seconds, what):
        # Sanitizer and emulated builds run the program that many times slower.
        seconds *= float(os.environ.get("DUEDADI_TEST_TIME_FACTOR") or 1)
        deadline = time.monotonic() + seconds
        while True:
            result = condition()
            if result:
                return result
            if time.monotonic() > deadline:
                raise Timeout(f"waited {seconds} s for {what}")
            time.sleep(0.05)

    def wait_log(self, matches, seconds, what):
        """The first new log entry that `matches`; entries before it count as read."""
        def find():
            self._read_entries()
            for i in range(self.read_upto, len(self.entries)):
                if matches(self.entries[i]):
                    self.read_upto = i + 1
                    return self.entries[i]
            return None
        return self._wait(find, seconds, what)

    def spoken_since(self, mark):
        """Everything Orca said after the mark, one utterance an item."""
        self._read_entries()
        said = []
        for entry in self.entries[mark:]:
            m = SPOKEN.match(entry)
            if m:
                said.append(m.group(1))
        return said

    def first_speech_after(self, mark, when):
        """How long after `when` (a datetime) Orca started the first utterance after the mark,
        in milliseconds, from the log's own clock; None before it has spoken."""
        self._read_entries()
        for i in range(mark, len(self.entries)):
            if SPOKEN.match(self.entries[i]) and self.stamps[i]:
                said = datetime.datetime.combine(
                    when.date(), datetime.datetime.strptime(self.stamps[i], "%H:%M:%S.%f").time())
                return (said - when).total_seconds() * 1000
        return None

    def answers(self, first=0, last=None):
        """For the keys sent from the `first` to before the `last`, each key and the milliseconds
        from it to the first thing Orca said after it, from the log's own clock; a key that Orca
        answered with nothing before the next key was sent is left out."""
        self._read_entries()
        last = len(self.pressed) if last is None else last
        found = []
        for i in range(first, last):
            key, when, mark = self.pressed[i]
            end = self.pressed[i + 1][2] if i + 1 < len(self.pressed) else len(self.entries)
            for j in range(mark, end):
                if not (SPOKEN.match(self.entries[j]) and self.stamps[j]):
                    continue
                said = datetime.datetime.combine(
                    when.date(), datetime.datetime.strptime(self.stamps[j], "%H:%M:%S.%f").time())
                ms = (said - when).total_seconds() * 1000
                if ms >= 0:  # not what an earlier key was still being answered with
                    found.append((key, ms))
                    break
        return found

    def mark(self):
        self._read_entries()
        return len(self.entries)

    def hear(self, wanted, seconds=10, since=None):
        """Waits until Orca says an utterance that contains `wanted` (a string) or matches it (a
        compiled pattern); returns that utterance."""
        start = self.mark() if since is None else since

        def heard():
            for said in self.spoken_since(start):
                if (wanted.search(said) if hasattr(wanted, "search") else wanted in said):
                    return said
            return None
        try:
            return self._wait(heard, seconds, f"Orca to say {wanted!r}")
        except Timeout as e:
            raise Timeout(f"{e}; it said {self.spoken_since(start)!r}") from None

    def hear_from(self, first, last, seconds=10, since=None):
        """Waits until Orca says an utterance that contains `first` and, then or later, one that
        contains `last`; returns them and those between as one text, as a pupil hears them."""
        start = self.mark() if since is None else since

        def heard():
            said = self.spoken_since(start)
            begin = next((i for i, u in enumerate(said) if first in u), None)
            if begin is None:
                return None
            end = next((i for i in range(begin, len(said)) if last in said[i]), None)
            return None if end is None else " ".join(said[begin:end + 1])
        try:
            return self._wait(heard, seconds, f"Orca to say {first!r} and then {last!r}")
        except Timeout as e:
            raise Timeout(f"{e}; it said {self.spoken_since(start)!r}") from None

    # --- the pupil's keyboard -------------------------------------------------------------

    def keys(self, *keys):
        for key in keys:
            self.pressed.append((key, datetime.datetime.now(), self.mark()))
            subprocess.run(["xdotool", "key", "--clearmodifiers", key], env=self.env, check=True)

    def type(self, text):
        subprocess.run(["xdotool", "type", "--delay", "20", text], env=self.env, check=True)

    def wait_window(self, title, seconds=15):
        def active():
            found = subprocess.run(["xdotool", "getactivewindow", "getwindowname"], env=self.env,
                                   capture_output=True, text=True)
            return found.stdout.strip() == title
        self._wait(active, seconds, f"the window {title!r} to be active")
