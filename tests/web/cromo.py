# SPDX-FileCopyrightText: 2026 The duedadi developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Debian's chromium, headless, driven through its DevTools protocol: one page to load, read,
click, type into, photograph, and whose downloads land in a folder."""
import base64
import json
import os
import re
import select
import shutil
import subprocess
import tempfile
import time

import websocket


class Chromium:
    def __init__(self, width=1280, height=1024, downloads=None, lang="it-IT"):
        self.profile = tempfile.mkdtemp(prefix="duedadi-chromium-")
        self.process = subprocess.Popen(
            ["chromium", "--headless=new", "--no-sandbox", "--no-first-run",
             "--no-default-browser-check", "--disable-extensions", "--mute-audio",
             "--use-angle=swiftshader", "--enable-unsafe-swiftshader",
             "--remote-debugging-port=0", "--user-data-dir=" + self.profile,
             "--window-size=%d,%d" % (width, height), "--lang=" + lang, "about:blank"],
            stdout=subprocess.DEVNULL, stderr=open(os.path.join(self.profile, "log"), "w"))
        browser = None
        deadline = time.monotonic() + 60
        while browser is None and time.monotonic() < deadline:
            if self.process.poll() is not None:
                raise RuntimeError("chromium ended before it listened")
            with open(os.path.join(self.profile, "log")) as log:
                found = re.search(r"DevTools listening on (ws://\S+)", log.read())
            if found:
                browser = found.group(1)
            else:
                time.sleep(0.1)
        if browser is None:
            raise RuntimeError("chromium did not open its DevTools port")
        port = re.search(r":(\d+)/", browser).group(1)
        self.browser = websocket.create_connection(browser, timeout=120)
        self.next_id = 0
        target = self.call_on(self.browser, "Target.createTarget", {"url": "about:blank"})
        self.page = websocket.create_connection(
            "ws://127.0.0.1:%s/devtools/page/%s" % (port, target["targetId"]), timeout=120,
            suppress_origin=True)
        self.console = []
        self.events = []
        self.call("Page.enable")
        self.call("Runtime.enable")
        self.call("Emulation.setDeviceMetricsOverride",
                  {"width": width, "height": height, "deviceScaleFactor": 1, "mobile": False})
        self.call("Emulation.setLocaleOverride", {"locale": lang.replace("-", "_")})
        self.downloads = downloads
        if downloads:
            os.makedirs(downloads, exist_ok=True)
            self.call_on(self.browser, "Browser.setDownloadBehavior",
                         {"behavior": "allow", "downloadPath": downloads})

    def call_on(self, socket, method, params=None):
        self.next_id += 1
        wanted = self.next_id
        socket.send(json.dumps({"id": wanted, "method": method, "params": params or {}}))
        while True:
            message = json.loads(socket.recv())
            if message.get("id") == wanted:
                if "error" in message:
                    raise RuntimeError("%s: %s" % (method, message["error"]))
                return message.get("result", {})
            if socket is getattr(self, "page", None):
                self.note(message)

    def note(self, message):
        if message.get("method") == "Runtime.consoleAPICalled":
            self.console.append(" ".join(str(a.get("value", a.get("description", "")))
                                         for a in message["params"]["args"]))
        elif message.get("method") == "Runtime.exceptionThrown":
            self.console.append("exception: " + json.dumps(
                message["params"]["exceptionDetails"].get("exception", {}).get("description")))
        elif "method" in message:
            self.events.append(message)

    def call(self, method, params=None):
        return self.call_on(self.page, method, params)

    def pump(self, seconds):
        """Reads what the page says for a while: its console lines go to self.console. A message
        is read whole once it has begun to arrive: a read cut off in the middle of one would
        leave the connection out of step."""
        end = time.monotonic() + seconds
        while True:
            left = end - time.monotonic()
            if left <= 0:
                return
            readable, _, _ = select.select([self.page.sock], [], [], left)
            if readable:
                self.note(json.loads(self.page.recv()))

    def evaluate(self, expression):
        result = self.call("Runtime.evaluate", {"expression": expression, "returnByValue": True,
                                                "awaitPromise": True})
        if "exceptionDetails" in result:
            raise RuntimeError("in the page: %s" % result["exceptionDetails"])
        return result["result"].get("value")

    def wait_for(self, expression, timeout, what):
        end = time.monotonic() + timeout
        while time.monotonic() < end:
            value = self.evaluate(expression)
            if value:
                return value
            self.pump(0.1)
        raise AssertionError("waited %d s for %s" % (timeout, what))

    def goto(self, url):
        self.call("Page.navigate", {"url": url})

    def screenshot(self, path=None):
        data = base64.b64decode(self.call("Page.captureScreenshot", {"format": "png"})["data"])
        if path:
            with open(path, "wb") as f:
                f.write(data)
        return data

    def click(self, x, y):
        for kind in ("mouseMoved", "mousePressed", "mouseReleased"):
            self.call("Input.dispatchMouseEvent", {"type": kind, "x": x, "y": y,
                                                   "button": "left" if kind != "mouseMoved"
                                                   else "none", "clickCount": 1})

    KEYS = {"Enter": (13, "\r"), "Tab": (9, ""), "Escape": (27, ""), "Backspace": (8, ""),
            "F1": (112, "")}

    def key(self, name):
        code, text = self.KEYS[name]
        params = {"key": name, "code": name, "windowsVirtualKeyCode": code}
        self.call("Input.dispatchKeyEvent", {"type": "keyDown", **params,
                                             **({"text": text} if text else {})})
        self.call("Input.dispatchKeyEvent", {"type": "keyUp", **params})

    def type(self, text):
        for ch in text:
            params = {"key": ch, "text": ch}
            if ch.isdigit():
                params.update(code="Digit" + ch, windowsVirtualKeyCode=ord(ch))
            self.call("Input.dispatchKeyEvent", {"type": "keyDown", **params})
            self.call("Input.dispatchKeyEvent", {"type": "keyUp", **params})

    def close(self):
        try:
            self.call_on(self.browser, "Browser.close")
        except Exception:
            pass
        try:
            self.process.wait(timeout=10)
        except subprocess.TimeoutExpired:
            self.process.kill()
        shutil.rmtree(self.profile, ignore_errors=True)
