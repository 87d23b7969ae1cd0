#!/usr/bin/env bash
# What cmake --install puts into a prefix: the program, the shared game files, a valid
# launcher entry, valid AppStream metadata (also with its screenshots listed), the icon at
# every size and of that size, and the manual page.
# Usage: InstallTree.sh <build folder> <source folder>
set -euo pipefail
build=$1
source_dir=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }
prefix=$work/prefix
cmake --install "$build" --prefix "$prefix" >/dev/null || { echo "FAIL: install" >&2; exit 1; }
id=org.quellmar.Quellmar

[ -x "$prefix/bin/quellmar" ] || fail "no program bin/quellmar"
for path in Images/Menu/Menu.bmp Images/Start/1.jpg Images/Icons/16.png Sound Data/easy.txt \
            Data/1_1.txt Data/VazezPlayer.txt Data/GameState.txt Data/Rekord9.txt; do
  [ -e "$prefix/share/quellmar/$path" ] || fail "no share/quellmar/$path"
done
# The shipped starting files, never a build's played ones.
for name in VazezPlayer.txt GameState.txt Rekord1.txt; do
  cmp -s "$source_dir/Data/$name" "$prefix/share/quellmar/Data/$name" ||
    fail "share/quellmar/Data/$name is not the shipped one"
done
[ -z "$(find "$prefix/share/quellmar/Data" -name '*.lock' -o -name '*.tmp*')" ] ||
  fail "a lock or temporary file was installed"

entry=$prefix/share/applications/$id.desktop
desktop-file-validate "$entry" || fail "the launcher entry does not validate"
for line in "Exec=quellmar" "Icon=$id" "Categories=Game;LogicGame;"; do
  grep -qxF "$line" "$entry" || fail "the launcher entry lacks $line"
done

metainfo=$prefix/share/metainfo/$id.metainfo.xml
appstreamcli validate --no-net --strict "$metainfo" >&2 || fail "the metadata does not validate"
# Listed with its screenshots, as when QUELLMAR_SCREENSHOT_URL is set, it validates too.
cmake -DTEMPLATE="$source_dir/desktop/$id.metainfo.xml.in" -DOUT="$work/listed.metainfo.xml" \
  -DVERSION=1.0.0 -DDATE=2026-12-18 -DSCREENSHOT_URL=https://example.org/quellmar \
  -P "$source_dir/desktop/Metainfo.cmake"
grep -q "<image type=\"source\" width=\"640\" height=\"480\">https://example.org/quellmar/menu.png" \
  "$work/listed.metainfo.xml" || fail "the screenshots are not listed"
appstreamcli validate --no-net --strict "$work/listed.metainfo.xml" >&2 ||
  fail "the metadata with screenshots does not validate"
for shot in menu play; do
  [ "$(identify -format '%wx%h' "$build/screenshots/$shot.png" 2>/dev/null)" = 640x480 ] ||
    fail "no 640 x 480 screenshot $shot.png"
done

for size in 16 22 24 32 48 64 128 256 512; do
  icon=$prefix/share/icons/hicolor/${size}x${size}/apps/$id.png
  [ "$(identify -format '%m %wx%h' "$icon" 2>/dev/null)" = "PNG ${size}x${size}" ] ||
    fail "icon $icon is not a ${size} x ${size} PNG"
  # Transparent round the tile's corners, the tile opaque above the gem and the gem opaque.
  opacity() { convert "$icon" -format "%[fx:int(255*p{$1,$2}.a)]" info:; }
  corner=$(opacity 0 0)
  tile=$(opacity $((size / 2)) $((size / 8)))
  gem=$(opacity $((size / 2)) $((size / 2)))
  [ "$corner" -lt 10 ] && [ "$tile" -eq 255 ] && [ "$gem" -eq 255 ] ||
    fail "icon $size: opacity $corner at the corner, $tile on the tile, $gem on the gem"
done

[ -s "$prefix/share/doc/quellmar/copyright" ] || fail "no share/doc/quellmar/copyright"

man=$prefix/share/man/man6/quellmar.6
[ -s "$man" ] || fail "no manual page"
man_text=$(MANWIDTH=100 man -l "$man" 2>/dev/null || true)
for option in --windowed --fullscreen --data-dir --help --version XDG_DATA_HOME; do
  grep -qF -- "$option" <<<"$man_text" || fail "the manual page does not name $option"
done
[ "$failures" -eq 0 ] || exit 1
echo "1 passed, 0 failed"
