#!/usr/bin/env bash
# Escape during play pauses and asks for a minimise, which nothing grants without a window
# manager: the window must then show the pause screen and go on answering, and a click must
# resume the game.
# Usage: EscapeWithoutWindowManager.sh <game folder> <close-window tool>
# guards: platform/sdl app screens/PauseScreen.cpp
set -euo pipefail
source "$(dirname "$0")/XvfbGame.bash" "$1"
close_window=$2

start_game_to_menu
pause="$work/Images/Pause/PauseFon.jpg"
# Start game: a new player begins at level 1, and the board rises into play.
paused=$(image_patch_colour "$pause" 10 30)
xdotool mousemove --window "$window" 319 247 click 1
wait_for_change 200 60 "$(image_patch_colour "$work/Images/Menu/Menu.bmp" 200 60)" ||
  fail "the main menu stays after Start game"
close_to "$(patch_colour 200 60)" "$paused" && fail "the pause screen shows before Escape"
# The board's rise into play may still run when the menu has gone, longer on a loaded
# machine, and Escape pauses only once play has begun (before that it only asks for the
# minimise, and the game comes back to the rise). Play's start shows only as the random gems
# of the next row above the board, so Escape is pressed again when no pause screen came
# within about two seconds, twenty times at most (some forty seconds or more): a game whose
# Escape in play does not bring the pause screen fails whatever the load.
for _ in $(seq 20); do
  xdotool windowfocus --sync "$window" key Escape
  wait_for_patch 200 60 "$pause" 10 30 8 && break
done
close_to "$(patch_colour 200 60)" "$paused" || fail "no pause screen after Escape"
xdotool mousemove --window "$window" 400 100 click 1
wait_for_change 200 60 "$paused" || fail "a click on the pause screen did not resume the game"

"$close_window" "$window"
for _ in $(seq 50); do kill -0 "$game_pid" 2>/dev/null || break; sleep 0.1; done
kill -0 "$game_pid" 2>/dev/null && fail "the program did not end when its window closed"
echo "1 passed, 0 failed"
