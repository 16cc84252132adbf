#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The duedadi developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs, from Debian's archive, everything that building, running and testing the program needs,
# for Debian and (through scripts/install-windows-deps.sh and scripts/install-web-deps.sh) for
# Windows and the web page.
# Safe to run again: apt-get skips what is already there, and the archive is read only when a package is missing.
set -euo pipefail

packages=(
  # build
  cmake g++ make pkg-config qt6-base-dev qt6-base-dev-tools libgl-dev libbenchmark-dev libgmp-dev
  # the charts of the frequencies; Debian's Qt Charts CMake package needs the OpenGL one, which it does not pull in
  qt6-charts-dev libqt6opengl6-dev
  # stand-ins for the faces the screens are designed with
  fonts-liberation fonts-cherrybomb fonts-adf-romande fonts-quattrocento
  # a real X display with a window manager, for the suites that need one, and screenshots
  xvfb openbox xdotool wmctrl x11-utils x11-xserver-utils x11-xkb-utils imagemagick
  # a dark desktop theme, as GNOME and others hand it to Qt programs
  qt6-gtk-platformtheme
  # the accessibility bus and a client that reads it from outside
  dbus at-spi2-core python3-pyatspi
  # the screen reader the lesson is tried with, speaking through espeak-ng into ALSA's null device
  orca speech-dispatcher speech-dispatcher-espeak-ng espeak-ng libasound2
  # the fuzz target: clang with its libFuzzer runtime
  clang libclang-rt-14-dev
  # checking the installed menu entry and AppStream record, building the .deb and checking it
  desktop-file-utils appstream dpkg-dev file lintian
  # the licence and copyright of every file
  reuse
  # the engine built for arm64 and run under emulation: the cross compiler, the arm64 Qt and
  # Google Benchmark installed beside the machine's own, and qemu's user-mode emulator
  crossbuild-essential-arm64 qt6-base-dev:arm64 libbenchmark-dev:arm64 libgmp-dev:arm64 qemu-user
  # the naming rule and braces, checked by scripts/tidy.sh
  clang-tidy
  # saved results read back by a spreadsheet, printed pages read back as text and pictures
  libreoffice-calc-nogui poppler-utils
  # Qt's own words in Italian, for the save and print dialogs
  qt6-translations-l10n
  # the Italian locale the program's users have, made below; a tracer that shows what the
  # program's loader opens
  locales strace
)

# shellcheck source=scripts/lib/packages.sh
. "$(dirname "$0")/lib/packages.sh"
# Packages of another architecture come from the archive once dpkg knows that architecture.
if [ "$(id -u)" -eq 0 ] && ! dpkg --print-foreign-architectures | grep -qx arm64; then
  dpkg --add-architecture arm64
fi
install_missing "${packages[@]}"

# The suites run as the program's users run it, on a machine set to Italian.
if ! locale -a 2>/dev/null | grep -qix 'it_IT\.utf-\?8'; then
  if [ "$(id -u)" -ne 0 ]; then
    echo "The it_IT.UTF-8 locale is missing (run as root, or: sudo localedef -i it_IT -f UTF-8 it_IT.UTF-8)" >&2
    exit 1
  fi
  localedef -i it_IT -f UTF-8 it_IT.UTF-8
fi

# The Windows build: its cross compiler, Wine, NSIS, and the deb-src entry for Qt's and GMP's sources.
"$(dirname "$0")/install-windows-deps.sh"
# The web page: emscripten, chromium to run it in, and Python's websocket client to drive chromium.
"$(dirname "$0")/install-web-deps.sh"
