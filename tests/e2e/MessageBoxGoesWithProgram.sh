#!/usr/bin/env bash
# A message box is up (a file could not be read) when the program is killed: the box and
# the game's window go away with it.
# Usage: MessageBoxGoesWithProgram.sh <game folder> <close-window tool>
# guards: platform/sdl/Alerts.cpp app
game_folder=$1
close_window=$2
source "$(dirname "$0")/ReliabilityCommon.bash"
start_display

rm -f "$work/Data/VazezPlayer.txt"
mkdir "$work/Data/VazezPlayer.txt"
start_game
box=$(find_box "Error read from file") || fail "no message box"
kill -9 "$game_pid"
wait "$game_pid" 2>/dev/null || true
game_pid=""
for _ in $(seq 300); do
  [ -z "$(window_by_title "Error read from file")$(window_by_title Quellmar)" ] && break
  sleep 0.1
done
[ -z "$(window_by_title "Error read from file")" ] || fail "the box outlived the program"
[ -z "$(window_by_title Quellmar)" ] || fail "the game's window stayed"
echo "1 passed, 0 failed"
