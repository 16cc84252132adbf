#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The duedadi developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Start-up to the first painted window on one private X display: an empty Qt window, the program,
# and the program with Qt Charts linked in. Run from the build directory:
#   ../scripts/bench-avvio.sh [ROUNDS]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
exec "$here/with-display.sh" python3 "$here/bench-avvio.py" "${1:-100}" \
  ./bench/avvio_finestra_vuota ./bench/avvio_programma ./bench/avvio_con_grafici
