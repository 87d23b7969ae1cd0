#!/usr/bin/env bash
# The installed game in a read-only prefix: it starts, plays and saves with a fresh
# XDG_DATA_HOME, keeps every player's file there and writes nothing under its prefix. Run by
# an unprivileged user when the test runs as root, so the prefix really cannot be written.
# Usage: InstalledGame.sh <game folder> <close-window tool>; QUELLMAR_BUILD_DIR names the
# build folder to install from.
# guards: app/GameFolders.cpp platform/Files.cpp persist
set -euo pipefail
source "$(dirname "$0")/XvfbGame.bash" "$1"
close_window=$2
build=${QUELLMAR_BUILD_DIR:?the build folder to install from}
trap 'chmod -R u+w "$work" 2>/dev/null; kill $game_pid $xvfb_pid 2>/dev/null || true; rm -rf "$work"' EXIT

prefix=$work/prefix
data=$work/xdg-data
cmake --install "$build" --prefix "$prefix" >/dev/null || fail "cmake --install failed"
listing() { (cd "$prefix" && find . -printf '%p %s %m %T@\n' | sort); }
listing >"$work/prefix-before.txt"
chmod -R a-w "$prefix"
chmod 755 "$work"
mkdir -p "$data/quellmar/Data"
# The first start's question for a name is answered: the script plays from the main menu.
echo "first-start-done = true" >"$data/quellmar/Data/Preferences.txt"
user=()
if [ "$(id -u)" -eq 0 ]; then
  chown -R nobody:nogroup "$data"
  user=(setpriv --reuid=nobody --regid=nogroup --clear-groups)
fi
# The helpers start ./quellmar in the work folder (whose copied Data/ the installed game must
# ignore); there it starts the installed program.
rm "$work/quellmar"
printf '#!/bin/sh\nexec %s env XDG_DATA_HOME=%q HOME=/nonexistent %q "$@"\n' \
  "${user[*]}" "$data" "$prefix/bin/quellmar" >"$work/quellmar"
chmod 755 "$work/quellmar"

start_game_to_menu
# Puzzle, Start game: the first layout, where nothing moves but what the player removes.
xdotool mousemove --window "$window" 260 150 click 1
sleep 0.5
menu=$(image_patch_colour "$work/Images/Menu/Menu.bmp" 20 20)
xdotool mousemove --window "$window" 319 247 click 1
wait_for_change 20 20 "$menu" || fail "Start game did not leave the menu"
# The layout's column 10 holds four pieces of one colour in rows 8 to 11; wait until the
# board has risen and stands still there, then click the group.
board=""
same=0
for _ in $(seq 240); do
  sleep 0.25
  now=$(patch_colour 470 270)
  if [ -n "$board" ] && close_to "$now" "$board"; then same=$((same + 1)); else same=0; fi
  board=$now
  [ "$same" -ge 4 ] && break
done
[ "$same" -ge 4 ] || fail "the board never stood still"
xdotool mousemove --window "$window" 505 314 click 1
wait_for_change 470 270 "$board" || fail "the click on a group removed nothing"

"$close_window" "$window"
for _ in $(seq 100); do kill -0 "$game_pid" 2>/dev/null || break; sleep 0.1; done
kill -0 "$game_pid" 2>/dev/null && fail "the program did not end when its window closed"
wait "$game_pid" || fail "the program ended with an error"
game_pid=

own=$data/quellmar
for name in VazezPlayer.txt GameState.txt Rekord1.txt Rekord9.txt; do
  [ -s "$own/Data/$name" ] || fail "no Data/$name in the player's folder"
done
[ "$(sed -n 4p "$own/Data/GameState.txt")" = 3 ] || fail "the settings do not remember Puzzle"
[ ! -e "$own/Data/easy.txt" ] || fail "a shipped level file was copied to the player's folder"
chmod -R u+w "$prefix"
listing >"$work/prefix-after.txt"
diff "$work/prefix-before.txt" "$work/prefix-after.txt" >&2 || fail "something under the prefix changed"
[ -z "$(find "$work/Data" -newer "$work/prefix-before.txt")" ] ||
  fail "the installed game wrote into the folder it was started from"

# A player's folder that cannot be made is told in a box, and closing it ends the program.
: >"$work/blocked"
(SDL_AUDIODRIVER=dummy XDG_DATA_HOME="$work/blocked" exec "$prefix/bin/quellmar") \
  2>"$work/blocked-stderr.txt" &
game_pid=$!
box=""
for _ in $(seq 600); do
  box=$(xwininfo -root -children | sed -n 's/^ *\(0x[0-9a-f]*\) "Quellmar cannot start".*/\1/p')
  [ -n "$box" ] && break
  sleep 0.1
done
[ -n "$box" ] || fail "no box told that the player's folder cannot be made"
grep -qF "$work/blocked/quellmar/Data" "$work/blocked-stderr.txt" || fail "the folder was not named"
"$close_window" "$box" --wait 30 || fail "the message box did not close"
status=0
for _ in $(seq 100); do kill -0 "$game_pid" 2>/dev/null || break; sleep 0.1; done
wait "$game_pid" || status=$?
game_pid=
[ "$status" -eq 1 ] || fail "the program ended with $status, not 1, without a player's folder"
echo "1 passed, 0 failed"
