#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The duedadi developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Fails if a folder of the program includes a file of a folder that comes later in the order of
# its layers (or of one that is not in the order at all): each layer builds only on those below.
#   include_order.sh <source root>
set -euo pipefail
cd "$1"

# Lowest first. A folder may include itself, its own subfolders' files only if they come earlier.
layers=(
  engine
  toolkit/layout
  toolkit/platform
  toolkit/widgets
  toolkit/accessibility
  toolkit
  toolkit/chart
  host
  screens/common
  screens/common/run
  screens/dice
  screens/catalogue
  screens/simulation
  screens/events
  screens/menu
  app/windows
  app
)

rank() {
  local i
  for i in "${!layers[@]}"; do
    if [ "${layers[$i]}" = "$1" ]; then
      echo "$i"
      return
    fi
  done
  echo -1
}

found=0
for i in "${!layers[@]}"; do
  folder=${layers[$i]}
  for file in "$folder"/*.h "$folder"/*.cpp; do
    [ -e "$file" ] || continue
    while IFS= read -r included; do
      r=$(rank "$(dirname "$included")")
      if [ "$r" -lt 0 ] || [ "$r" -gt "$i" ]; then
        echo "$file includes $included, which is not below $folder"
        found=1
      fi
    done < <(sed -n 's/^#include "\([^"]*\/[^"]*\)"$/\1/p' "$file")
  done
done
# Every folder with sources is in the order, so that none escapes the check.
while IFS= read -r dir; do
  if [ "$(rank "$dir")" -lt 0 ]; then
    echo "$dir holds sources but has no place in the order of the layers"
    found=1
  fi
done < <(find engine toolkit host screens app -name '*.cpp' -printf '%h\n' | sort -u)
exit $found
