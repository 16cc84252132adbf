#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The duedadi developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs, from Debian's archive, what the web build and its tests need: emscripten, the tools
# of Qt's and GMP's own builds, the faces the page carries, chromium to run the page in, and
# Python's websocket client to drive chromium. The source packages of Qt and GMP come through the
# deb-src entry that scripts/install-windows-deps.sh adds, which is run first where there is none.
# Safe to run again: apt-get skips what is already there.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
packages=(
  emscripten
  cmake ninja-build perl python3 pkg-config qt6-base-dev qt6-base-dev-tools qt6-charts-dev
  m4 autoconf automake libtool dpkg-dev xz-utils
  fonts-liberation fonts-cherrybomb fonts-adf-romande fonts-quattrocento qt6-translations-l10n
  chromium python3-websocket
)

# shellcheck source=scripts/lib/packages.sh
. "$root/scripts/lib/packages.sh"
have_deb_src || "$root/scripts/install-windows-deps.sh"
install_missing "${packages[@]}"
