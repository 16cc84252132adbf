#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The duedadi developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a command with the X server's keyboard set to the Italian layout, where "+" is unshifted.
set -euo pipefail
setxkbmap it
exec "$@"
