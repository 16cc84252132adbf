#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The duedadi developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The web build in chromium: builds the site (scripts/build-web.sh), then, in Debian's chromium
# headless and driven through its DevTools protocol, runs the engine's suites built for the page
# and the fixed-seed counts against the Debian build's, and walks the page as a pupil would
# (tests/web/walk.py), its 36 cases compared with the Debian build's window. Last, it measures
# side by side, for the record only: throws a second in the page and natively, the page's size.
#   scripts/test-web.sh [BUILD]    (default build-web; the Debian build is the plain preset's)
# Each step's time is printed.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build=$(realpath -m "${1:-$root/build-web}")
jobs=${DUEDADI_WEB_JOBS:-8}
python=/usr/bin/python3
log() { printf '%s\n' "$*" >&2; }
step_start=$SECONDS
step() {
  log "-- $1 ($((SECONDS - step_start)) s so far)"
}

step "the site"
site=$("$root/scripts/build-web.sh" "$build")

step "the Debian build to compare with"
cmake --preset plain -S "$root" >/dev/null
native=$root/build
targets=(duedadi duedadi_charts conteggi_fissi)
grep -q "^benchmark_DIR:PATH=/" "$native/CMakeCache.txt" && targets+=(bench_lanci)
cmake --build "$native" --parallel "$jobs" --target "${targets[@]}" >/dev/null
results=$build/risultati
rm -rf "$results"
mkdir -p "$results/debian"
"$native/bin/conteggi_fissi" >"$results/debian/conteggi.txt"
"$root/scripts/with-display.sh" --size 1280x1024 \
  "$root/tests/web/debian_shots.sh" "$native/bin/duedadi" "$results/debian"

step "the suites built for the page, in chromium"
"$python" "$root/tests/web/suites.py" "$build/cmake/bin" "$results/debian/conteggi.txt"

step "the walk of the page, in chromium"
"$python" "$root/tests/web/walk.py" "$site" "$results/pagina" "$results/debian" |
  tee "$results/walk.txt"

step "measured, not checked"
printf 'download of the page without threads: %s bytes, %s gzipped (duedadi.wasm %s gzipped, the JavaScript %s)\n' \
  "$(cat "$site"/*.wasm "$site"/*.js "$site/index.html" | wc -c)" \
  "$(cat "$site"/*.wasm "$site"/*.js "$site/index.html" | gzip -9 | wc -c)" \
  "$(gzip -9 <"$site/duedadi.wasm" | wc -c)" "$(cat "$site"/*.js | gzip -9 | wc -c)"
grep -E "^(the start menu drawn|a run of 10\^9|while it ran)" "$results/walk.txt" | sed 's/^/page: /'
if [ -x "$native/bin/bench_lanci" ]; then
  # The Debian build's engine on the same machine: one worker, and one for each core.
  "$native/bin/bench_lanci" --benchmark_repetitions=3 --benchmark_report_aggregates_only=true \
    --benchmark_filter='esecuzione/lanci:1000000000/fili:(1|0)/punti:1/|formaGenerica' 2>/dev/null |
    awk '/_median/ { printf "Debian: %s: %s\n", $1, $NF }'
fi
log "the web build in chromium: passed in $((SECONDS - step_start)) s"
