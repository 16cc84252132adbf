#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The duedadi developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Serves a folder over HTTP on this machine, with the two headers that make a page
cross-origin isolated (what a build with threads needs), and the types and compression a web
server of a school would give the site.
    servi.py FOLDER [--port N] [--address A] [--senza-isolamento]
Prints the address on its first line once it listens; --port 0 picks a free port.
"""
import argparse
import functools
import gzip
import http.server
import io
import os
import sys

parser = argparse.ArgumentParser()
parser.add_argument("folder")
parser.add_argument("--port", type=int, default=8080)
parser.add_argument("--address", default="127.0.0.1")
parser.add_argument("--senza-isolamento", action="store_true",
                    help="without the two isolation headers, as a plain web server serves")
args = parser.parse_args()


class Handler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map,
                      ".wasm": "application/wasm", ".js": "text/javascript",
                      ".html": "text/html; charset=utf-8", ".txt": "text/plain; charset=utf-8",
                      ".svg": "image/svg+xml", "": "text/plain; charset=utf-8"}

    def end_headers(self):
        if not args.senza_isolamento:
            self.send_header("Cross-Origin-Opener-Policy", "same-origin")
            self.send_header("Cross-Origin-Embedder-Policy", "require-corp")
        self.send_header("Cache-Control", "no-cache")
        super().end_headers()

    # The program is sent compressed to a browser that takes it so, as most servers do.
    def send_head(self):
        path = self.translate_path(self.path)
        if (os.path.isfile(path) and path.endswith((".wasm", ".js"))
                and "gzip" in self.headers.get("Accept-Encoding", "")):
            with open(path, "rb") as f:
                body = gzip.compress(f.read(), 6)
            self.send_response(200)
            self.send_header("Content-Type", self.guess_type(path))
            self.send_header("Content-Encoding", "gzip")
            self.send_header("Content-Length", str(len(body)))
            self.end_headers()
            return io.BytesIO(body)
        return super().send_head()

    def log_message(self, format, *arguments):
        pass


server = http.server.ThreadingHTTPServer((args.address, args.port),
                                         functools.partial(Handler, directory=args.folder))
print("http://%s:%d/" % (args.address, server.server_address[1]), flush=True)
try:
    server.serve_forever()
except KeyboardInterrupt:
    sys.exit(0)
