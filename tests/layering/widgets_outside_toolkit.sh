#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The duedadi developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Fails if any code outside toolkit/ names a class of Qt's widgets: the screens, the host and
# the entry point speak only to the toolkit's own types.
#   widgets_outside_toolkit.sh <source root> <QtWidgets include directory>
set -euo pipefail
root=$1
widgets=$2
[ -e "$widgets/QWidget" ] || { echo "no QtWidgets headers in $widgets" >&2; exit 2; }

found=0
while IFS=: read -r file line name; do
  if [ -e "$widgets/$name" ]; then
    echo "$file:$line: names $name, a class of QtWidgets"
    found=1
  fi
done < <(cd "$root" && grep -rnoE --include='*.h' --include='*.cpp' '\bQ[A-Z][A-Za-z]*\b' \
           engine host screens app)
exit $found
