#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The duedadi developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs, from Debian's archive, everything that building, running and testing the program needs.
# Safe to run again: apt-get skips what is already there, and the archive is read only when a package is missing.
set -euo pipefail

packages=(
  # build
  cmake g++ make qt6-base-dev qt6-base-dev-tools libgl-dev libbenchmark-dev
  # stand-ins for the faces the screens are designed with
  fonts-liberation fonts-cherrybomb fonts-adf-romande
  # a real X display with a window manager, for the suites that need one, and screenshots
  xvfb openbox xdotool wmctrl x11-utils x11-xserver-utils imagemagick
  # the accessibility bus and a client that reads it from outside
  dbus at-spi2-core python3-pyatspi
  # the screen reader the lesson is tried with, speaking through espeak-ng into ALSA's null device
  orca speech-dispatcher speech-dispatcher-espeak-ng espeak-ng libasound2
  # the fuzz target: clang with its libFuzzer runtime
  clang libclang-rt-14-dev
  # checking the installed menu entry and AppStream record, and building the .deb
  desktop-file-utils appstream dpkg-dev file
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done

if ((${#missing[@]})); then
  if [ "$(id -u)" -ne 0 ]; then
    echo "Missing packages: ${missing[*]} (run as root, or install them with sudo apt-get install)" >&2
    exit 1
  fi
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -q
  apt-get install -y -q --no-install-recommends "${missing[@]}"
fi
