#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The duedadi developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a Windows program under Wine with this environment's Qt settings. Wine hands a Windows
# program none of the Unix environment's QT_ variables (they are meant for the machine's own Qt),
# but turns each WINEQT_ variable into a QT_ one: each QT_ setting is passed on that way.
#   wine-run.sh PROGRAM.exe [ARGUMENTS...]
set -euo pipefail
while IFS= read -r name; do
  [[ $name == QT_* ]] && export "WINE$name=${!name}"
done < <(compgen -e)
exec wine "$@"
