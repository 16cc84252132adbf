#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The duedadi developers
# SPDX-License-Identifier: GPL-3.0-or-later
# check.sh <step> <build dir> <stage dir> [source dir]: one step of the packaging checks, run by CTest.
# The stage dir holds what `cmake --install --prefix /usr` puts under DESTDIR.
set -euo pipefail

step=$1
build=$2
stage=$3
source=${4:-}
usr=$stage/usr

# The sizes desktops look for in the hicolor theme.
icon_sizes=(16 22 24 32 48 64 128 256)

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

desktop_file() {
  local files=("$usr"/share/applications/*.desktop)
  [ ${#files[@]} -eq 1 ] && [ -f "${files[0]}" ] || fail "expected one .desktop file, found: ${files[*]}"
  echo "${files[0]}"
}

metainfo_file() {
  local files=("$usr"/share/metainfo/*.metainfo.xml)
  [ ${#files[@]} -eq 1 ] && [ -f "${files[0]}" ] || fail "expected one metainfo file, found: ${files[*]}"
  echo "${files[0]}"
}

# The value of a key in the [Desktop Entry] group.
entry() {
  sed -n '/^\[Desktop Entry\]/,/^\[/{s/^'"$1"'=//p}' "$2" | head -n1
}

# The text of the first element of that name.
element() {
  tr -d '\n' <"$2" | grep -o "<$1\( [^>]*\)\?>[^<]*</$1>" | head -n1 | sed 's/<[^>]*>//g; s/^ *//; s/ *$//'
}

# Width and height from a PNG's header, and its colour type.
png_header() {
  local bytes
  bytes=($(od -An -tu1 -j0 -N26 "$1"))
  [ "${bytes[1]} ${bytes[2]} ${bytes[3]}" = "80 78 71" ] || fail "$1 is not a PNG"
  echo "$(((bytes[16] << 24) | (bytes[17] << 16) | (bytes[18] << 8) | bytes[19]))" \
    "$(((bytes[20] << 24) | (bytes[21] << 16) | (bytes[22] << 8) | bytes[23]))" "${bytes[25]}"
}

case $step in
install)
  rm -rf "$stage"
  DESTDIR=$stage cmake --install "$build" --prefix /usr
  ;;

desktop)
  file=$(desktop_file)
  desktop-file-validate "$file"
  exec_name=$(entry Exec "$file" | cut -d' ' -f1)
  [ -n "$exec_name" ] && [ -x "$usr/bin/$exec_name" ] || fail "Exec=$exec_name is not an installed program"
  [ "$(basename "$file" .desktop)" = "$exec_name" ] || fail "$(basename "$file") is not named after $exec_name"
  # Qt names the X window class after the binary; the menu groups windows by this key.
  [ "$(entry StartupWMClass "$file")" = "$exec_name" ] || fail "StartupWMClass is not $exec_name"
  [ "$(entry Icon "$file")" = "$exec_name" ] || fail "Icon is not $exec_name"
  categories=$(entry Categories "$file")
  for c in Education Math; do
    [[ ";$categories" == *";$c;"* ]] || fail "Categories=$categories lacks $c"
  done
  for key in Name Comment GenericName Keywords; do
    [ -n "$(entry "$key" "$file")" ] || fail "$key is empty"
  done
  # The teacher at a touch-only whiteboard starts the program fitted to the screen from the menu.
  [[ ";$(entry Actions "$file")" == *";adatta;"* ]] || fail "no action adatta"
  action_exec=$(sed -n '/^\[Desktop Action adatta\]/,/^\[/{s/^Exec=//p}' "$file")
  [ "$action_exec" = "$exec_name --adatta" ] || fail "the action adatta runs '$action_exec'"
  ;;

metainfo)
  file=$(metainfo_file)
  appstreamcli validate --no-net "$file"
  id=$(element id "$file")
  [ "$(basename "$file")" = "$id.metainfo.xml" ] || fail "$(basename "$file") is not named after its id $id"
  launchable=$(element launchable "$file")
  [ "$launchable" = "$(basename "$(desktop_file)")" ] || fail "launchable $launchable is not the installed .desktop file"
  binary=$(element binary "$file")
  [ -x "$usr/bin/$binary" ] || fail "provided binary $binary is not installed"
  ;;

icons)
  name=$(entry Icon "$(desktop_file)")
  hicolor=$usr/share/icons/hicolor
  for size in "${icon_sizes[@]}"; do
    png=$hicolor/${size}x${size}/apps/$name.png
    [ -f "$png" ] || fail "missing $png"
    read -r width height colour <<<"$(png_header "$png")"
    [ "$width x $height" = "$size x $size" ] || fail "$png is $width x $height"
    # 6: RGBA, so the icon sits on any panel colour.
    [ "$colour" = 6 ] || fail "$png has no alpha channel (colour type $colour)"
  done
  svg=$hicolor/scalable/apps/$name.svg
  [ -f "$svg" ] || fail "missing $svg"
  grep -q '<svg[^>]*xmlns="http://www.w3.org/2000/svg"' "$svg" || fail "$svg is not SVG"
  grep -q '</svg>' "$svg" || fail "$svg is cut short"
  [ "$(find "$hicolor" -type f | wc -l)" -eq $((${#icon_sizes[@]} + 1)) ] ||
    fail "unexpected files in $hicolor: $(find "$hicolor" -type f)"
  ;;

deb)
  out=$stage.deb
  rm -rf "$out"
  cpack --config "$build/CPackConfig.cmake" -B "$out" >"$out.log" 2>&1 || { cat "$out.log" >&2; fail "cpack"; }
  debs=("$out"/*.deb)
  [ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || fail "expected one .deb, found: ${debs[*]}"
  deb=${debs[0]}
  dpkg-deb -I "$deb"
  [ "$(dpkg-deb -f "$deb" Section)" = education ] || fail "Section is not education"
  [ -n "$(dpkg-deb -f "$deb" Maintainer)" ] || fail "no Maintainer"
  depends=$(dpkg-deb -f "$deb" Depends | tr -d ' ')
  # The faces the screens run with are those the set-up script installs for the tests.
  fonts=$(grep -o 'fonts-[a-z0-9-]*' "$source/scripts/install-deps.sh" | sort -u)
  [ -n "$fonts" ] || fail "no font packages found in scripts/install-deps.sh"
  # Qt Charts is named by the chart plugin, which the program loads when a chart is first shown.
  for p in $fonts libqt6widgets6 libqt6gui6 libqt6core6 libqt6charts6; do
    [[ ",$depends," == *",$p"[,\(]* ]] || fail "Depends lacks $p: $depends"
  done
  # Debian's own checks. The one warning left: a package made outside Debian closes no bug of
  # Debian's (an "intent to package"), so its first changelog entry cannot name one.
  if ! lintian --pedantic --display-info --fail-on error,warning \
    --suppress-tags initial-upload-closes-no-bugs "$deb"; then
    fail "lintian"
  fi
  unpacked=$out/unpacked
  dpkg-deb -x "$deb" "$unpacked"
  doc=$unpacked/usr/share/doc/duedadi
  [ "$(head -n1 "$doc/copyright")" = "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/" ] ||
    fail "copyright is not in the machine-readable format"
  # The newest changelog entry names the package's version and the AppStream record's release.
  changes=$out/changelog
  gzip -dc "$doc/changelog.Debian.gz" >"$changes"
  [ "$(dpkg-parsechangelog -l "$changes" -S Version)" = "$(dpkg-deb -f "$deb" Version)" ] ||
    fail "the changelog's version is not the package's $(dpkg-deb -f "$deb" Version)"
  release=$(grep -o '<release [^>]*>' "$unpacked"/usr/share/metainfo/*.metainfo.xml)
  [[ "$release" == *"version=\"$(dpkg-parsechangelog -l "$changes" -S Version | sed 's/-[^-]*$//')\""* ]] ||
    fail "the AppStream release $release is not the changelog's version"
  [[ "$release" == *"date=\"$(date -u -d "$(dpkg-parsechangelog -l "$changes" -S Date)" +%F)\""* ]] ||
    fail "the AppStream release $release is not dated as the changelog"
  # What the package installs sends the loader nowhere near the build machine's folders, and
  # names none of them: the build's debug information, full of source paths, stays out of it.
  "$source/tests/packaging/search_paths.py" runpath "$unpacked" "$build" "$source" || fail "search paths"
  if [ -z "${DUEDADI_SANITIZED:-}" ]; then
    "$source/tests/packaging/search_paths.py" strings "$unpacked" "$build" "$source" || fail "build paths"
  fi
  # The package carries exactly what the install step puts in place.
  diff <(LC_ALL=C dpkg-deb -c "$deb" | awk '$1 !~ /^d/ {print $6}' | sed 's|^\./||' | sort) \
    <(cd "$stage" && find . -type f | sed 's|^\./||' | sort) || fail "the .deb and the install differ"
  ;;

clean)
  rm -rf "$stage" "$stage.deb" "$stage.deb.log"
  ;;

*)
  fail "unknown step $step"
  ;;
esac
