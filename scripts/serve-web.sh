#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The duedadi developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Serves the site that scripts/build-web.sh made, on this machine, with the two headers of
# cross-origin isolation, and prints the address to open in a browser. Ctrl+C stops it.
#   scripts/serve-web.sh [--port N] [--address A] [--senza-isolamento] [SITE]
# SITE defaults to build-web/site; --address 0.0.0.0 serves the other computers of the room too.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
site=$root/build-web/site
options=()
while (($#)); do
  case $1 in
    --port | --address) options+=("$1" "$2"); shift 2 ;;
    --senza-isolamento) options+=("$1"); shift ;;
    *) site=$1; shift ;;
  esac
done
[ -f "$site/index.html" ] || {
  echo "No site in $site: build it with scripts/build-web.sh" >&2
  exit 1
}
exec python3 "$root/packaging/web/servi.py" "$site" "${options[@]}"
