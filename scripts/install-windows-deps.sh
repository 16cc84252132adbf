#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The duedadi developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs, from Debian's archive, what the Windows build and its tests need: the MinGW-w64 cross
# compiler, Wine with Xvfb to run what it builds, NSIS for the installer, zip, icoutils for the
# icon, python3-pefile and poppler-utils for the checks, and the source
# packages of Qt and GMP that scripts/build-windows.sh builds for Windows.
# Safe to run again: apt-get skips what is already there, and the archive is read only when a
# package or the list of sources is missing.
set -euo pipefail

packages=(
  # the cross compiler, with the POSIX thread model that Qt's std::thread and std::mutex need
  g++-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64 mingw-w64-tools mingw-w64-x86-64-dev
  # Qt's own build; Qt's host tools (moc, rcc, uic) are the machine's own Qt 6
  cmake ninja-build perl python3 pkg-config qt6-base-dev qt6-base-dev-tools qt6-charts-dev libqt6opengl6-dev
  # GMP's build: Debian's source leaves out the manual, so its build files are made anew
  m4 autoconf automake libtool
  # apt-get source, and unpacking what it fetches
  dpkg-dev xz-utils
  # running and checking what was built: the wine command (wine64 alone is only the loader), a private
  # display with a window manager, screenshots, and the kind of each built file
  wine wine64 xvfb openbox x11-utils xdotool imagemagick file
  # the two packages: a zip that runs from any folder, and an installer for the current user;
  # the program's icon packed for Windows (icotool)
  zip unzip nsis icoutils
  # reading what Windows shows of the program from its resources, and the fonts of its PDF page
  python3-pefile poppler-utils
  # the faces the program carries inside on Windows, and their licences
  fonts-liberation fonts-cherrybomb fonts-adf-romande fonts-quattrocento
  # Qt's own words in Italian, which the packages carry for Qt's dialogs
  qt6-translations-l10n
  # the definition of the Italian locale, made for Wine alone by tests/windows/under_wine.sh
  locales
)

# shellcheck source=scripts/lib/packages.sh
. "$(dirname "$0")/lib/packages.sh"

# The source packages come from the archive the machine already installs from, at the same suites.
src_list=/etc/apt/sources.list.d/duedadi-sources.sources
update=()
if ! have_deb_src; then
  if [ "$(id -u)" -ne 0 ]; then
    echo "No deb-src entry in /etc/apt: run as root to add one" >&2
    exit 1
  fi
  # Every deb stanza of the machine's own lists, copied as deb-src.
  python3 - "$src_list" <<'PY'
import glob, sys
out = []
for path in sorted(glob.glob("/etc/apt/sources.list.d/*.sources")):
    for stanza in open(path).read().split("\n\n"):
        lines = [l for l in stanza.strip().splitlines() if l and not l.startswith("#")]
        fields = dict(l.split(":", 1) for l in lines if ":" in l)
        if fields.get("Types", "").split() == ["deb"] and "debian" in fields.get("URIs", ""):
            out.append("\n".join(("Types: deb-src" if l.startswith("Types:") else l) for l in lines))
for path in ["/etc/apt/sources.list"] + sorted(glob.glob("/etc/apt/sources.list.d/*.list")):
    try:
        for l in open(path):
            parts = l.split()
            if parts and parts[0] == "deb" and "debian" in l:
                out.append("Types: deb-src\nURIs: %s\nSuites: %s\nComponents: %s"
                           % (parts[1], parts[2], " ".join(parts[3:])))
    except FileNotFoundError:
        pass
if not out:
    sys.exit("no Debian deb entry to copy as deb-src")
open(sys.argv[1], "w").write("\n\n".join(out) + "\n")
PY
  update=(--update)
fi

install_missing "${update[@]}" "${packages[@]}"
