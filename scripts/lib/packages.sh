# SPDX-FileCopyrightText: 2026 The duedadi developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the scripts/install-*.sh scripts.
# shellcheck shell=bash

# Whether apt has a deb-src entry, in either format of its lists.
have_deb_src() {
  grep -rqs '^Types:.*deb-src' /etc/apt/sources.list.d/*.sources ||
    grep -qs '^deb-src ' /etc/apt/sources.list /etc/apt/sources.list.d/*.list
}

# install_missing [--update] PACKAGE...: installs those of the packages that dpkg does not have,
# reading the archive only then, or when --update says the list of sources has changed.
# Anything of a foreign architecture needs that architecture added to dpkg beforehand.
install_missing() {
  local update=0 p
  if [ "${1:-}" = --update ]; then
    update=1
    shift
  fi
  local missing=()
  for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  ((${#missing[@]} || update)) || return 0
  if [ "$(id -u)" -ne 0 ]; then
    echo "Missing packages: ${missing[*]} (run as root, or install them with sudo apt-get install)" >&2
    exit 1
  fi
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -q
  if ((${#missing[@]})); then
    apt-get install -y -q --no-install-recommends "${missing[@]}"
  fi
}
